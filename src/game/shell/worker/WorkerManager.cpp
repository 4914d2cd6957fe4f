#include "game/shell/worker/WorkerManager.h"

#include "engine/core/Error.h"
#include "engine/time/Activity.h"
#include "engine/time/Chance.h"
#include "foundation/Log.h"
#include "game/shell/worker/LoaderWorker.h"
#include "game/shell/worker/MessageChannel.h"
#include "game/shell/worker/Worker.h"

namespace skyrowan {
namespace {

/// "bytes" when the reply holds at least one.
WorkerManager::Bytes bytesOf(const Value& message) {
    const Value bytes = message["bytes"];
    return bytes.isString() && !bytes.toString().empty() ? WorkerManager::Bytes(bytes.toString()) : std::nullopt;
}

} // namespace

void WorkerManager::initWorker() {
    if (_worker) {
        return;
    }
    _worker = make<Worker>(make<LoaderWorker>());
    _mainToWorker = make<MessageChannel>();
    _workerToMain = make<MessageChannel>();
    _worker->setSharedProperty(LoaderWorker::BACK_TO_MAIN, _workerToMain);
    _worker->setSharedProperty(LoaderWorker::MAIN_TO_BACK, _mainToWorker);
    _workerToMain->addEventListener(MessageChannel::CHANNEL_MESSAGE, callback(&onWorkerMessage));
    _worker->addEventListener(Worker::WORKER_STATE, callback(&onWorkerState));
    _worker->start();
}

bool WorkerManager::workerReady() {
    return _worker && _worker->state() == Worker::RUNNING;
}

void WorkerManager::loadRawAssetsWithWorker(const std::string& url, Callback<const Bytes&> onComplete,
                                            Callback<double> onProgress, Callback<const Value&> onError) {
    if (!_worker) {
        throw Error("WorkerManager | there is no worker to load {}", url);
    }
    const std::string key = url + numberToString(Chance::random());
    _requests[key] = {std::move(onComplete), std::move(onProgress), std::move(onError)};
    _mainToWorker->send(Value::map({{"status", LoaderWorker::LOAD}, {"url", url}, {"key", key}}));
}

bool WorkerManager::notBusyLoad() {
    _busyLoad = !_busyLoad;
    return _gameStart || _busyLoad;
}

void WorkerManager::onWorkerMessage() {
    const Value message = _workerToMain->receive();
    if (message.isMap() && message.has("status")) {
        Activity::whenActive(callback([message] { answer(message); }));
    }
}

/// The request's callbacks are looked up only now, so that a reply that waited for the application to be active
/// finds them as they stand then.
void WorkerManager::answer(const Value& message) {
    const std::string key = message["key"].toString();
    const auto found = _requests.find(key);
    const Value status = message["status"];
    if (status == LoaderWorker::PROGRESS) {
        if (found != _requests.end() && found->second.onProgress) {
            found->second.onProgress(message["rate"].toNumber());
        }
    } else if (status == LoaderWorker::ERROR) {
        if (found != _requests.end() && found->second.onError) {
            found->second.onError(message["error"]);
        }
    } else if (status == LoaderWorker::COMPLETE) {
        if (found == _requests.end()) {
            return;
        }
        const Request request = std::move(found->second);
        _requests.erase(found);
        if (request.onComplete) {
            request.onComplete(bytesOf(message));
        }
    }
}

void WorkerManager::onWorkerState(const Value& state) {
    Log::info("WorkerManager | worker state is " + state.toString());
}

} // namespace skyrowan
