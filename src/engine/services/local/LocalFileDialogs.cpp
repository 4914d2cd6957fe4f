/*
 * Answers file dialogs straight from a folder on disk: the callback runs inside the browse call,
 * before it returns. Opening scans the folder without its subfolders, and a folder that is missing
 * gives an empty pick. Saving makes the folder and proposes a path; writing the file is left to
 * the caller.
 */
#include "engine/services/local/LocalFileDialogs.h"

#include "engine/host/Host.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr const char* FOLDER_PARAMETER = "localFiles";
constexpr const char* DEFAULT_FOLDER = "local";
constexpr const char* DEFAULT_NAME = "saved.json";

// Compares the last extension, dot included and case exact: "*.json" is cut to ".json", which
// takes "a.json" but not "a.JSON". An empty pattern, "*" and "*.*" take every file.
bool matches(const std::filesystem::path& file, const std::string& pattern) {
    const std::string extension = pattern.starts_with("*") ? pattern.substr(1) : pattern;
    return extension.empty() || extension == ".*" || file.extension() == extension;
}

} // namespace

Ref<FileDialogs> FileDialogs::createLocal() {
    return make<LocalFileDialogs>();
}

std::filesystem::path LocalFileDialogs::folder() {
    const Host& host = Host::instance();
    const std::string named = host.startParameter(FOLDER_PARAMETER);
    return named.empty() ? host.options().saveFolder / DEFAULT_FOLDER : std::filesystem::path(named);
}

void LocalFileDialogs::browseForOpen(const Filter& filter, bool multiple, Callback<const Files&> onPicked) {
    Files files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), error)) {
        if (entry.is_regular_file() && matches(entry.path(), filter.pattern)) {
            files.push_back(entry.path());
        }
    }
    // The directory iterator gives no particular order, so the sort makes the result repeatable.
    std::ranges::sort(files);
    if (!multiple && files.size() > 1) {
        const auto changedAt = [](const std::filesystem::path& file) {
            std::error_code ignored;
            // On an error this returns the earliest possible time, so a file whose time cannot be
            // read ranks as the oldest.
            return std::filesystem::last_write_time(file, ignored);
        };
        // The last one wins among equals, as the sort put them in name order.
        auto latest = files.begin();
        for (auto file = files.begin(); file != files.end(); ++file) {
            if (changedAt(*file) >= changedAt(*latest)) {
                latest = file;
            }
        }
        // The braces copy the path before the vector drops its elements, one of which `latest`
        // points to.
        files = {*latest};
    }
    onPicked(files);
}

void LocalFileDialogs::browseForSave(const std::string&, const std::string& suggestedName,
                                     Callback<const std::optional<std::filesystem::path>&> onChosen) {
    std::error_code error;
    std::filesystem::create_directories(folder(), error);
    // The optional always holds a path, so the caller never sees a cancelled dialog.
    onChosen(folder() / (suggestedName.empty() ? DEFAULT_NAME : suggestedName));
}

} // namespace skyrowan
