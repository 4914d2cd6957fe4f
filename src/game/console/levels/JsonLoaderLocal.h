#pragma once

#include "engine/core/Callback.h"
#include "engine/services/FileDialogs.h"

#include <filesystem>
#include <optional>

namespace skyrowan {

/// Lets a developer pick JSON files on the device and reads them one after another; saves an object or a text to a
/// file chosen in a save dialog.
class JsonLoaderLocal : public Object {
public:
    /// Shown by the pickers of local files.
    static const FileDialogs::Filter FILE_FILTER;

    /// Calls back once with the parsed values, in the order of the picking, or with null when no file had content;
    /// not when the picker is cancelled or a file fails. Ignored while a batch runs.
    void loadFiles(Callback<const Value&> onLoaded);
    /// A text is written as it is, anything else as compact JSON.
    void saveToFile(const Value& object);

    bool isLoading() const { return _selection.has_value(); }

private:
    void onPicked(const FileDialogs::Files& files);
    void loadNext();
    void onFileLoaded(const std::optional<std::string>& content);
    void finish();
    void onSaveChosen(const std::optional<std::filesystem::path>& file);

    std::optional<FileDialogs::Files> _selection;
    std::size_t _next = 0;
    Value _values;
    Callback<const Value&> _onLoaded;
    Value _toSave;
};

} // namespace skyrowan
