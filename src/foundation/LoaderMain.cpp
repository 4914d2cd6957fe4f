/*
 * Loads a batch of JSON or XML files through a `FileQueue` and hands their contents to the caller
 * as one vector. Both entry points wrap the typed callback with `collecting`, so that `load` deals
 * with a single kind of completion. It stores the callbacks in `_data`, wires the queue to this
 * loader and starts it; the queue then reports back through `onQueueError` and `onQueueComplete`,
 * which share `_hasFailed`.
 */
#include "foundation/LoaderMain.h"

#include "engine/core/Error.h"
#include "engine/host/Host.h"

namespace skyrowan {
namespace {

/// Hands `onComplete` one member of each file; empty when that is.
template <class Content>
LoaderData::Completion collecting(Content FileQueue::Item::*member, Callback<const std::vector<Content>&> onComplete) {
    // An empty callback has to stay empty, or the check in `load` would take the wrapper for a
    // real one.
    if (!onComplete) {
        return nullptr;
    }
    return callback([member, onComplete](const std::vector<FileQueue::Item>& items) {
        std::vector<Content> contents;
        for (const FileQueue::Item& item : items) {
            contents.push_back(item.*member);
        }
        onComplete(contents);
    });
}

} // namespace

void LoaderData::setData(FileQueue::Kind className, Completion complete, Callback<> error, Callback<double> progress) {
    _className = className;
    _complete = std::move(complete);
    _error = std::move(error);
    _progress = std::move(progress);
}

void LoaderMain::loadJSON(const std::vector<std::string>& paths, Callback<const ValueList&> onComplete,
                          Callback<> onError, Callback<double> onProgress) {
    load(paths, FileQueue::Kind::Json, collecting(&FileQueue::Item::content, onComplete), onError, onProgress);
}

void LoaderMain::loadXML(const std::vector<std::string>& paths, Callback<const std::vector<Xml>&> onComplete,
                         Callback<> onError, Callback<double> onProgress) {
    load(paths, FileQueue::Kind::Xml, collecting(&FileQueue::Item::xml, onComplete), onError, onProgress);
}

void LoaderMain::load(const std::vector<std::string>& paths, FileQueue::Kind kind, LoaderData::Completion onComplete,
                      Callback<> onError, Callback<double> onProgress) {
    // A further call is ignored before its arguments are even checked.
    if (_isStarted) {
        return;
    }
    if (paths.empty()) {
        throw Error("paths is invalid");
    }
    if (!onComplete) {
        throw Error("completeCallback is invalid");
    }
    if (!onError) {
        throw Error("errorCallback is invalid");
    }
    // Set after the checks, so a call that throws leaves the loader free to start.
    _isStarted = true;
    // Unlike the other two callbacks, the one for progress is not checked and may be empty.
    _data.setData(kind, std::move(onComplete), std::move(onError), std::move(onProgress));

    _queue = make<FileQueue>();
    _queue->onProgress = _data.progressCallback();
    _queue->onError = callback(this, &LoaderMain::onQueueError);
    _queue->onComplete = callback(this, &LoaderMain::onQueueComplete);
    for (const std::string& path : paths) {
        _queue->append(path, kind);
    }
    _queue->load();
}

void LoaderMain::onQueueError(const std::string& text, const std::string& path) {
    _hasFailed = true;
    Host::trace(fmt::format("{} {}", text, path));
    _data.errorCallback()();
}

void LoaderMain::onQueueComplete() {
    // The queue's callbacks keep this loader alive, so the loader lets go first.
    const Ref<FileQueue> queue = std::move(_queue);
    const LoaderData data = std::exchange(_data, {});
    // After an error the completion is not called, though the queue and the callbacks are still
    // let go.
    if (!_hasFailed) {
        data.completeCallback()(queue->items());
    }
}

} // namespace skyrowan
