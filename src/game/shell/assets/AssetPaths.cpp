/*
 * Builds the folder and picks the picture extension for an asset from its kind, its name and the
 * marks in that name. A custom folder wins over the episode packages, and these win over the
 * application's own folder. The results are plain pieces of a path, which callers join and then
 * pass through `formatPath`.
 */
#include "game/shell/assets/AssetPaths.h"

#include "engine/assets/TextureFile.h"

#include "foundation/config/MainConfig.h"
#include "foundation/config/PlatformPathHelper.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/episodes/ExtraEpisodesPathHelper.h"

namespace skyrowan {
namespace {

AssetPaths::Folder episodeFolder(const std::string& kind, const std::string& name) {
    const ExtraEpisodesPathHelper* const groups[] = {
        &context().one<ExtraEpisodesPathHelper>(),
        &context().one<ExtraServerEpisodesPathHelper>(),
        &context().one<StoryEpisodesPathHelper>(),
        &context().one<AdditionalServerEpisodesPathHelper>(),
        &context().one<BackgroundServerEpisodesPathHelper>(),
        &context().one<SingleTimerServerEpisodesPathHelper>(),
    };
    // The order of the list is the order of precedence: the first group that knows the asset
    // decides.
    for (const ExtraEpisodesPathHelper* group : groups) {
        if (AssetPaths::Folder folder = group->getAssetsRelativePath(kind, name)) {
            return folder;
        }
    }
    return std::nullopt;
}

} // namespace

std::string AssetPrefix::removed(std::string_view name, std::string_view prefix) {
    // Text before the prefix goes too: "ui/skelva_hero" gives "hero". Without the prefix both
    // searches fail, and the whole name stays.
    if (const std::size_t first = name.find(prefix); first != name.npos) {
        name.remove_prefix(first + prefix.size());
    }
    return std::string(name.substr(0, name.find(prefix)));
}

std::string AssetPaths::getAssetPath(const std::string& kind, const std::string& name, const std::string& subfolder,
                                     const Folder& customFolder) {
    // The subfolder is not added to a custom folder, which must therefore be complete.
    return customFolder ? *customFolder
                        : episodeFolder(kind, name).value_or(MainConfig::setting("assetsMobile")) + subfolder;
}

std::string AssetPaths::formatPath(const std::string& path) {
    return DisplayManager::checkOBB(insertPlatformToURL(path));
}

std::string AssetPaths::scaleFolder(int scaleFactor) {
    return fmt::format("x{}/", scaleFactor < 0 ? DisplayManager::scaleFactor() : scaleFactor);
}

std::string AssetPaths::pictureExtension(std::string_view atlasName) {
    // Tested first, so a name with both marks gets ".atf".
    if (AssetPrefix::has(atlasName, AssetPrefix::COMPRESSED)) {
        return ".atf";
    }
    return AssetPrefix::has(atlasName, AssetPrefix::JPEG) ? ".jpg" : std::string(TextureFile::EXTENSION);
}

} // namespace skyrowan
