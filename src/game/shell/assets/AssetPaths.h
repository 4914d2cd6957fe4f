#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

/// The marks in an asset's name that choose its files; each counts anywhere in the name.
struct AssetPrefix {
    static constexpr std::string_view SKELETAL = "skelva_";
    static constexpr std::string_view COMPRESSED = "atf-compressed-";
    static constexpr std::string_view JPEG = "jpg-";
    static constexpr std::string_view INCLUDED = "included-";
    static constexpr std::string_view INGAME_FOLDER = "ingameAnimations/";

    static bool has(std::string_view name, std::string_view prefix) { return name.find(prefix) != name.npos; }
    /// What follows the prefix, up to a second occurrence of it; the whole name when it has none.
    static std::string removed(std::string_view name, std::string_view prefix);
};

/// The kinds by which episode packages list their assets.
struct AssetKind {
    static constexpr const char* ATLASES = "atlases";
    static constexpr const char* LEVELS = "levels";
    static constexpr const char* TEXTURES = "textures";
    static constexpr const char* SKELETONS = "skeletons";
    static constexpr const char* PARTICLES = "particles";
    static constexpr const char* FONTS = "fonts";
    static constexpr const char* SOUNDS = "sounds";
    static constexpr const char* MUSIC = "music";
};

/// Says in which folder an asset's files lie.
class AssetPaths {
public:
    using Folder = std::optional<std::string>;

    AssetPaths() = delete;

    /// The custom folder alone; else the subfolder of the episode that has the asset, or of the application.
    static std::string getAssetPath(const std::string& kind, const std::string& name, const std::string& subfolder,
                                    const Folder& customFolder = {});
    /// Fills in the platform and the expansion file's folder.
    static std::string formatPath(const std::string& path);
    /// A negative factor is the current one.
    static std::string scaleFolder(int scaleFactor = -1);
    /// ".atf", ".jpg" or the baked texture's, by the prefixes of the atlas's name.
    static std::string pictureExtension(std::string_view atlasName);
};

} // namespace skyrowan
