#include "game/shell/worker/LoaderWorker.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "game/session/Context.h"
#include "game/shell/worker/MessageChannel.h"

namespace skyrowan {

void LoaderWorker::start(Worker& worker) {
    // The host's loop goes on turning in the background, so the worker needs no leave to run there.
    _fromMain = worker.getSharedProperty(MAIN_TO_BACK);
    _toMain = worker.getSharedProperty(BACK_TO_MAIN);
    _fromMain->addEventListener(MessageChannel::CHANNEL_MESSAGE, callback(this, &LoaderWorker::onMessage));
    post(INIT_STARTED);
}

void LoaderWorker::onMessage() {
    if (!_fromMain || !_fromMain->messageAvailable()) {
        return;
    }
    const Value message = _fromMain->receive();
    if (message.isMap() && message["status"] == LOAD) {
        read(message["url"].toString(), message["key"].toString());
    }
}

void LoaderWorker::read(const std::string& url, const std::string& key) {
    context().host().files().load(
        url, callback(this, [this, url, key](const std::optional<std::string>& bytes) { onRead(url, key, bytes); }));
}

/// The host hands over a file whole, so its total is known, and its progress told, only once it has been read.
void LoaderWorker::onRead(const std::string& url, const std::string& key, const std::optional<std::string>& bytes) {
    if (!bytes) {
        const Value error = Value::map({{"type", "ioError"}, {"text", "Cannot read " + url}});
        post(Value::map({{"status", ERROR}, {"key", key}, {"error", error}}));
        return;
    }
    if (!bytes->empty()) {
        post(Value::map({{"status", PROGRESS}, {"key", key}, {"rate", 1}}));
    }
    post(Value::map({{"status", COMPLETE}, {"key", key}, {"bytes", *bytes}}));
}

void LoaderWorker::post(const Value& message) {
    if (_toMain) {
        _toMain->send(message);
    }
}

} // namespace skyrowan
