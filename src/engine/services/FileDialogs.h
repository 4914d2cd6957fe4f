#pragma once

#include "engine/core/Callback.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// The device's file pickers and its save dialog, for developers' tools.
class FileDialogs : public Object {
public:
    using Files = std::vector<std::filesystem::path>;
    struct Filter {
        /// Only shown.
        std::string description;
        /// As "*.json".
        std::string pattern;
    };

    static Ref<FileDialogs> createLocal();

    /// Calls back with the files picked, in their order; with none when the picker was cancelled.
    virtual void browseForOpen(const Filter& filter, bool multiple, Callback<const Files&> onPicked) = 0;
    /// Calls back with the file to write, or with none when the dialog was cancelled.
    virtual void browseForSave(const std::string& title, const std::string& suggestedName,
                               Callback<const std::optional<std::filesystem::path>&> onChosen) = 0;
};

} // namespace skyrowan
