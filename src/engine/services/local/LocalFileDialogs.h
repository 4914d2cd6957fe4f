#pragma once

#include "engine/services/FileDialogs.h"

namespace skyrowan {

/// Picks from one folder without asking: the start parameter "localFiles" names it, else "local" in the save folder.
/// Several files are all that match, in the order of their names; one file is the one changed last. A file to save
/// goes into the folder under its suggested name.
class LocalFileDialogs : public FileDialogs {
public:
    static std::filesystem::path folder();

    void browseForOpen(const Filter& filter, bool multiple, Callback<const Files&> onPicked) override;
    void browseForSave(const std::string& title, const std::string& suggestedName,
                       Callback<const std::optional<std::filesystem::path>&> onChosen) override;
};

} // namespace skyrowan
