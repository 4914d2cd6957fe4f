/*
 * Reads a picked batch of JSON files strictly one at a time and, separately, writes one value to a
 * chosen file. loadFiles opens the picker, onPicked fixes the batch, and loadNext and onFileLoaded
 * then take turns until finish hands over the list. _selection marks a running batch, so every way
 * out of it has to reset it. Saving keeps its value in _toSave while the dialog is open.
 */
#include "game/console/levels/JsonLoaderLocal.h"

#include "engine/core/Json.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/services/Services.h"
#include "foundation/Log.h"
#include "game/session/Context.h"

#include <cmath>
#include <fstream>

namespace skyrowan {
namespace {

constexpr const char* PREFIX = "debug::JsonLoaderLocal | ";

} // namespace

const FileDialogs::Filter JsonLoaderLocal::FILE_FILTER{"level_{number}.json", "*.json"};

void JsonLoaderLocal::loadFiles(Callback<const Value&> onLoaded) {
    if (_selection) {
        return;
    }
    // Left absent until a file with content is parsed, which is how finish tells an empty batch
    // from a filled one.
    _values = Value();
    _next = 0;
    _onLoaded = std::move(onLoaded);
    Services::get<FileDialogs>().browseForOpen(FILE_FILTER, true, callback(this, &JsonLoaderLocal::onPicked));
}

void JsonLoaderLocal::onPicked(const FileDialogs::Files& files) {
    if (files.empty()) {
        // Dropping the callback on a cancelled pick also releases whatever it holds.
        _onLoaded = {};
        return;
    }
    _selection = files;
    Log::log("Loading: 0%");
    loadNext();
}

// Needs a running batch and _next below its size.
void JsonLoaderLocal::loadNext() {
    context().host().files().load((*_selection)[_next], callback(this, &JsonLoaderLocal::onFileLoaded));
}

void JsonLoaderLocal::onFileLoaded(const std::optional<std::string>& content) {
    if (!_selection) {
        return;
    }
    if (!content) {
        Log::error(fmt::format("{}onIOErrorEvent | Error: {} cannot be read", PREFIX, (*_selection)[_next].string()));
        // One unreadable file ends the batch, and the values parsed so far are not delivered.
        // Without the reset, later calls of loadFiles would be ignored.
        _selection.reset();
        _onLoaded = {};
        return;
    }
    const std::size_t count = _selection->size();
    // Counts the file just read: three files give 33, 67 and 100. The cast comes before the
    // division, which would otherwise drop the fraction.
    Log::log(fmt::format("Loading: {}%", std::lround(static_cast<double>(_next + 1) / count * 100)));
    // An empty file is logged and skipped, so the list can be shorter than the selection.
    if (content->empty()) {
        Log::error(fmt::format("{}processLoadedFile | invalid file.", PREFIX));
    } else {
        Value value;
        try {
            value = Json::parse(*content);
        } catch (const std::exception& error) {
            Log::error(fmt::format("{}{}", PREFIX, error.what()));
            _selection.reset();
            _onLoaded = {};
            return;
        }
        if (_values.isAbsent()) {
            _values = Value::list();
        }
        _values.editItems().push_back(value);
    }
    if (++_next < count) {
        loadNext();
        return;
    }
    finish();
}

void JsonLoaderLocal::finish() {
    Log::log(fmt::format("{}Loading complete.", PREFIX));
    _selection.reset();
    // The state is cleared and the callback taken out before the call, so the callback may start a
    // new batch itself. The conditional below yields a Value of its own, which a restart's reset
    // of _values does not replace.
    const Callback<const Value&> onLoaded = std::exchange(_onLoaded, {});
    onLoaded(_values.isAbsent() ? Value(nullptr) : _values);
}

void JsonLoaderLocal::saveToFile(const Value& object) {
    if (object.isNull()) {
        Log::warning(fmt::format("{}saveToFile | Nothing to save.", PREFIX));
    }
    _toSave = object;
    Services::get<FileDialogs>().browseForSave("Save To File", "", callback(this, &JsonLoaderLocal::onSaveChosen));
}

void JsonLoaderLocal::onSaveChosen(const std::optional<std::filesystem::path>& file) {
    // Taken out at once, so a cancelled dialog leaves no value behind.
    const Value object = std::exchange(_toSave, Value());
    if (!file || object.isNull()) {
        return;
    }
    // The text is made before the file is opened, so a value that cannot be written as JSON leaves
    // an existing file as it was.
    std::string text;
    try {
        text = object.isString() ? object.toString() : Json::write(object);
    } catch (const std::exception& error) {
        Log::error(fmt::format("{}saveToFile | JSON Error: {}", PREFIX, error.what()));
        return;
    }
    std::ofstream out(*file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        Log::error(fmt::format("{}saveToFile | Error: {} cannot be written", PREFIX, file->string()));
        return;
    }
    Log::info(fmt::format("{}saveToFile | Success.", PREFIX));
}

} // namespace skyrowan
