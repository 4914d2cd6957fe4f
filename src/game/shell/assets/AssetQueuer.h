#pragma once

#include "game/shell/assets/AssetPaths.h"
#include "game/shell/assets/LevelBranches.h"

#include <string>
#include <vector>

namespace skyrowan {

class AssetManager;

/// Turns the names of assets into the files that the store still lacks, and queues those.
class AssetQueuer {
public:
    using Names = std::vector<std::string>;

    /// Which file says where an atlas's regions lie.
    enum class Description { None, Xml, Text };

    /// With a custom folder every file comes from there.
    explicit AssetQueuer(AssetManager& store, AssetPaths::Folder customFolder = {});

    void atlases(const Names& names);
    /// A texture that has a store name at its position is queued under that, held or not.
    void textures(const Names& names, const Names& storeNames = {});
    void fonts(const Names& names);
    void skeletons(const Names& names);
    void particles(const Names& names);
    void sounds(const Names& names);
    void levels(const Names& names);
    /// The level files of the start-up set.
    void startLevels();

    void enqueueToLoad(const std::string& folder, const std::string& name, const std::string& extension,
                       Description description = Description::None);

private:
    void atlas(const std::string& name);
    void synchronisedLevels(const LevelBranches::Synchronised& synchronised, const Names& campaign, const Names& others,
                            const Names& groups);
    void levelUnderSuffix(const std::string& name, const std::string& suffix);
    bool isHeld(const std::string& name, const std::string& extension, Description description) const;
    std::string folderOf(const char* kind, const std::string& name, std::string_view settingKey) const;

    AssetManager& _store;
    AssetPaths::Folder _customFolder;
};

} // namespace skyrowan
