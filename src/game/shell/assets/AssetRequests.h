#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace skyrowan {

class Sound;
class Texture;
class TextureAtlas;

/// Single assets that the game asks for while it runs: atlases, textures, sounds, and the files of bone animations and
/// particles, each answered once it has arrived. `DisplayManager` is the front that the rest of the game calls.
class AssetRequests {
public:
    static constexpr int CURRENT_SCALE = -1;
    // How the atlas of a bone animation is stored.
    static constexpr const char* GRAPHICS_GLINTRA = "glintra";
    static constexpr const char* GRAPHICS_ATF = "atf";
    static constexpr const char* GRAPHICS_SKELVA = "skelva";
    static constexpr const char* GRAPHICS_SKELVA_INCLUDED = "skelva-included";

    AssetRequests() = delete;

    /// The flag has no effect.
    static void requestAtlas(const std::string& name, Callback<TextureAtlas*> onLoaded, bool flag = false,
                             Callback<> onFailure = {}, int scale = CURRENT_SCALE, const std::string& subfolder = "",
                             const std::string& atlasFolder = "");
    /// Never calls back when the texture does not come.
    static void requestTexture(const std::string& name, const std::string& atlasName, Callback<Texture*> onLoaded,
                               int scale = CURRENT_SCALE, const std::string& subfolder = "",
                               const std::string& atlasFolder = "");
    static void requestSound(const std::string& name, Callback<Sound*> onLoaded);
    static void loadResource(const std::string& path, Callback<double> onProgress, bool enqueue = true);
    /// Whether the store holds every file of the animation, so that it can be built now, with nothing to load.
    static bool hasAnimationAssets(const std::string& skeletonName, const std::string& atlasName, bool skeletal = false,
                                   const std::string& graphicsType = GRAPHICS_GLINTRA);
    /// Calls back once, with the two names, when all the files have arrived or failed; at once when all are held.
    static void loadAnimationAssets(const std::string& skeletonName, const std::string& atlasName,
                                    Callback<const std::string&, const std::string&> onComplete, bool skeletal = false,
                                    const std::string& graphicsType = GRAPHICS_GLINTRA, bool force = false);
    static void loadParticleAssets(const std::string& name, Callback<const std::string&> onComplete);
    static void loadOnBackgroundSoundZips();
};

} // namespace skyrowan
