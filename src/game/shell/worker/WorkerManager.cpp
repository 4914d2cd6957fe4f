/*
 * Sends load requests to the loader worker and brings its replies back to the callers. Each
 * request gets a key, under which its callbacks wait in the context's `Loader`; the worker repeats
 * the key in its replies, and `answer` finds the callbacks by it. The worker must have been made
 * by `initWorker` before the first request.
 */
#include "game/shell/worker/WorkerManager.h"

#include "engine/core/Error.h"
#include "engine/time/Activity.h"
#include "engine/time/Chance.h"
#include "foundation/Log.h"
#include "game/session/Context.h"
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

WorkerManager::Loader& WorkerManager::loader() {
    return context().one<Loader>();
}

Worker* WorkerManager::worker() {
    return loader().worker;
}

void WorkerManager::gameStarted(bool started) {
    loader().gameStart = started;
}

// The channels are shared and the listeners added before the start, because the body fetches both
// channels and posts its first message while it starts, and the change of state is announced then,
// too.
void WorkerManager::initWorker() {
    Loader& own = loader();
    if (own.worker) {
        return;
    }
    own.worker = make<Worker>(make<LoaderWorker>());
    own.mainToWorker = make<MessageChannel>();
    own.workerToMain = make<MessageChannel>();
    own.worker->setSharedProperty(LoaderWorker::BACK_TO_MAIN, own.workerToMain);
    own.worker->setSharedProperty(LoaderWorker::MAIN_TO_BACK, own.mainToWorker);
    own.workerToMain->addEventListener(MessageChannel::CHANNEL_MESSAGE, callback(&onWorkerMessage));
    own.worker->addEventListener(Worker::WORKER_STATE, callback(&onWorkerState));
    own.worker->start();
}

bool WorkerManager::workerReady() {
    return loader().worker && loader().worker->state() == Worker::RUNNING;
}

void WorkerManager::loadRawAssetsWithWorker(const std::string& url, Callback<const Bytes&> onComplete,
                                            Callback<double> onProgress, Callback<const Value&> onError) {
    if (!loader().worker) {
        throw Error("WorkerManager | there is no worker to load {}", url);
    }
    // The random number tells apart two requests for the same url, so that each keeps its own
    // callbacks.
    const std::string key = url + numberToString(Chance::random());
    // Stored before the message is sent, so that a reply finds the callbacks however soon it
    // comes.
    loader().requests[key] = {std::move(onComplete), std::move(onProgress), std::move(onError)};
    loader().mainToWorker->send(Value::map({{"status", LoaderWorker::LOAD}, {"url", url}, {"key", key}}));
}

// The flag flips at each call, also after the game has started: from false, the first call gives
// true, the second false, the third true. Once the game has started the result is true whatever
// the flag says.
bool WorkerManager::notBusyLoad() {
    loader().busyLoad = !loader().busyLoad;
    return loader().gameStart || loader().busyLoad;
}

// Takes one message for each event. The worker's greeting is a bare text without a "status", so it
// ends here.
void WorkerManager::onWorkerMessage() {
    const Value message = loader().workerToMain->receive();
    if (message.isMap() && message.has("status")) {
        Activity::whenActive(callback([message] { answer(message); }));
    }
}

/// The request's callbacks are looked up only now, so that a reply that waited for the application to be active
/// finds them as they stand then.
void WorkerManager::answer(const Value& message) {
    const std::string key = message["key"].toString();
    const auto found = loader().requests.find(key);
    const Value status = message["status"];
    if (status == LoaderWorker::PROGRESS) {
        if (found != loader().requests.end() && found->second.onProgress) {
            found->second.onProgress(message["rate"].toNumber());
        }
    } else if (status == LoaderWorker::ERROR) {
        if (found != loader().requests.end() && found->second.onError) {
            found->second.onError(message["error"]);
        }
    } else if (status == LoaderWorker::COMPLETE) {
        // A key that is no longer waiting, as after an earlier completion, is ignored.
        if (found == loader().requests.end()) {
            return;
        }
        // The request leaves the map before its callback runs, so the callback can ask for further
        // files without disturbing an entry in use.
        const Request request = std::move(found->second);
        loader().requests.erase(found);
        if (request.onComplete) {
            request.onComplete(bytesOf(message));
        }
    }
}

void WorkerManager::onWorkerState(const Value& state) {
    Log::info("WorkerManager | worker state is " + state.toString());
}

} // namespace skyrowan
