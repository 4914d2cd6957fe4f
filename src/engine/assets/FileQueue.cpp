/*
 * Reads a batch of files in the background and brings each result back into the item it was
 * appended as. `load` gives each file a job and a callback, and `take` fills the items by
 * counting, so the callbacks must come in the order in which the jobs were given.
 */
#include "engine/assets/FileQueue.h"

#include "engine/core/Json.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"

#include <memory>

namespace skyrowan {
namespace {

void readInto(FileQueue::Item& item, const Files& files) {
    FileBytes bytes = files.require(item.path);
    if (item.kind == FileQueue::Kind::Xml) {
        item.xml = Xml::parse(bytes);
    } else {
        // Only a text that is handed over as it is needs a copy of its own.
        item.content = item.kind == FileQueue::Kind::Json ? Json::parse(bytes) : Value(std::move(bytes).take());
    }
}

} // namespace

void FileQueue::append(std::string path, Kind kind) {
    if (!_isStarted) {
        _items.push_back({std::move(path), kind});
    }
}

void FileQueue::load() {
    if (std::exchange(_isStarted, true)) {
        return;
    }
    Files& files = Host::instance().files();
    for (const Item& wanted : _items) {
        // Job and callback share a copy, so reading never touches `_items`.
        const auto item = std::make_shared<Item>(wanted);
        files.runInBackground([&files, item] { readInto(*item, files); },
                              callback(this, [this, item](const std::string& error) { take(*item, error); }));
    }
    // An empty job given last, so that `complete` follows the last `take` and also comes for an
    // empty queue.
    files.runInBackground([] {}, callback(this, &FileQueue::complete));
}

void FileQueue::take(Item& read, const std::string& error) {
    Item& item = _items[_endedCount++] = std::move(read);
    item.failed = !error.empty();
    if (item.failed) {
        onError(error, item.path);
    }
    onProgress(static_cast<double>(_endedCount) / _items.size());
}

void FileQueue::complete() {
    onProgress = nullptr;
    onError = nullptr;
    onComplete.callOnce();
}

} // namespace skyrowan
