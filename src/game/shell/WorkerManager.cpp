/*
 * Reads package files through the host and sorts each result into unreadable, empty or filled, for
 * callbacks that wait until the application is active.
 */
#include "game/shell/WorkerManager.h"

#include "engine/core/Error.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/time/Activity.h"
#include "foundation/Log.h"

namespace skyrowan {

void WorkerManager::initWorker() {
    _isRunning = true;
    Log::info("WorkerManager | worker state is running");
}

void WorkerManager::loadRawAssetsWithWorker(const std::string& url, Callback<const Bytes&> onComplete,
                                            Callback<double> onProgress, Callback<const std::string&> onError) {
    if (!_isRunning) {
        throw Error("WorkerManager | there is no worker to load {}", url);
    }
    const auto report = [=](const Bytes& bytes) {
        if (!bytes) {
            onError("Cannot read " + url);
        } else if (bytes->empty()) {
            // An empty file counts as a success: the caller gets no bytes, and no progress is
            // reported.
            onComplete(std::nullopt);
        } else {
            onProgress(1);
            onComplete(bytes);
        }
    };
    Host::instance().files().load(url, callback([report](const Bytes& bytes) {
                                      Activity::whenActive(callback([report, bytes] { report(bytes); }));
                                  }));
}

bool WorkerManager::notBusyLoad() {
    // The flag starts false, so before the game starts the calls answer true, false, true. It goes
    // on flipping after the start, where the answer no longer depends on it.
    _busyLoad = !_busyLoad;
    return _gameStart || _busyLoad;
}

} // namespace skyrowan
