#pragma once

#include "engine/assets/AssetManager.h"
#include "engine/core/Callback.h"
#include "game/shell/assets/AssetRequests.h"
#include "game/shell/assets/GameAssets.h"
#include "game/shell/display/DisplayStates.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class Display;
class DisplayObjectContainer;
class StatsDisplay;

/// The game's front of the display and of the asset store: the screen's measures here, the host's display states from
/// `DisplayStates`, and every asset by name from `GameAssets` and `AssetRequests`. An empty name stands for none.
class DisplayManager {
public:
    using Names = GameAssets::Names;

    static constexpr double BASE_WIDTH = 860;
    static constexpr double BASE_HEIGHT = 645;
    static constexpr double FRAME_RATE = 60;
    /// The width of the screen that the art and the views are drawn for: one unit of theirs is a pixel there.
    static constexpr double ART_SCREEN_WIDTH = 720;
    /// The height of that screen, whose shape is 9:16.
    static constexpr double ART_SCREEN_HEIGHT = 1280;
    static constexpr int CURRENT_SCALE = AssetRequests::CURRENT_SCALE;
    static constexpr const char* ASPECT_4X3 = "4x3";
    static constexpr const char* ASPECT_16X9 = "16x9";
    static constexpr const char* LANDSCAPE = "landscape";
    static constexpr const char* PORTRAIT = "portrait";
    // The host's display states.
    static constexpr const char* DISPLAY_NORMAL = "normal";
    static constexpr const char* DISPLAY_FULL_SCREEN = "fullScreen";
    static constexpr const char* DISPLAY_FULL_SCREEN_INTERACTIVE = "fullScreenInteractive";
    /// The largest diagonal of a phone's screen, in inches.
    static constexpr double PHONE_DIAGONAL = 5;

    // How the atlas of a bone animation is stored.
    static constexpr const char* GRAPHICS_GLINTRA = AssetRequests::GRAPHICS_GLINTRA;
    static constexpr const char* GRAPHICS_ATF = AssetRequests::GRAPHICS_ATF;
    static constexpr const char* GRAPHICS_SKELVA = AssetRequests::GRAPHICS_SKELVA;
    static constexpr const char* GRAPHICS_SKELVA_INCLUDED = AssetRequests::GRAPHICS_SKELVA_INCLUDED;

    DisplayManager() = delete;

    /// Starts the display on the host's screen, and calls back once its root and the asset store exist.
    static void init(Callback<> onComplete);
    /// Measures the host's screen; usable before `init`.
    static void initViewportValues();
    static void checkStageResize();
    /// The resize of a game in a web page, which follows the screen whether or not it turned. Nothing calls it.
    static void checkWebResize();
    static StatsDisplay* showStats();

    /// Null before `init`.
    static Display* displayFramework();
    /// The layer above all that the game draws; null before `init`.
    static DisplayObjectContainer* stage();
    /// The shorter side and the longer side, whichever way the screen is turned.
    static int stageWidth();
    static int stageHeight();
    static unsigned scaleFactor() { return 1; }
    static double textScale();
    /// Pixels of this screen to one unit of the art and the views. Not the text scale, which counts the shorter side
    /// in 645 parts: a view put into the field is divided by this to keep its drawn size there.
    static double viewScale();
    /// Pixels of this screen to one unit of the art screen fitted whole into it: the view scale, or less on a screen
    /// wider than 9:16, whose height then bounds it.
    static double frameScale();
    static const std::string& aspectRatioString();
    static double aspectRatio();
    static bool isLandscapeOrientation();
    static std::string currentOrientation();
    static bool isHW();
    static bool fullscreen() { return false; }
    static void setFullscreen(bool) {}
    static double fps();

    /// Whether the device is a phone rather than a tablet. Asked when the screen is held upright, which it is on
    /// every device, so the answer changes nothing.
    static bool isPhone();
    /// In inches, to the hundredth; none without the dots per inch.
    static std::optional<double> screenDiagonal(double width, double height, double dotsPerInch);
    /// Follows a change of the host's display state, although nothing registers it: the window keeps its state
    /// (`DisplayStates`).
    static void onDisplayStateChange(const std::string& state) { DisplayStates::onChange(state); }
    /// Logs a warning when the host refuses the state. Nothing calls it.
    static void setDisplayState(const std::string& state) { DisplayStates::set(state); }
    /// The developer's console, once it runs, is given its shares of the screen's width and height at each turn of
    /// the screen.
    static void setConsoleSizer(void (*sizer)(double widthShare, double heightShare));

    // The store and the sets of assets, from `GameAssets`.

    static AssetManager* assetManager() { return GameAssets::assetManager(); }
    static Ref<Texture> getTexture(std::string_view name) { return GameAssets::getTexture(name); }
    static std::vector<Ref<Texture>> getTextures(std::string_view prefix) { return GameAssets::getTextures(prefix); }
    static Ref<TextureAtlas> getTextureAtlas(std::string_view name) { return GameAssets::getTextureAtlas(name); }
    static XmlRef getXML(std::string_view name) { return GameAssets::getXML(name); }
    static Value getObject(std::string_view name) { return GameAssets::getObject(name); }
    static Value getJSON(std::string_view name) { return GameAssets::getObject(name); }
    static std::string getJSONDigest(std::string_view name) { return GameAssets::getObjectDigest(name); }
    static void addTextureAtlas(const std::string& name, Ref<TextureAtlas> atlas) {
        GameAssets::addTextureAtlas(name, std::move(atlas));
    }
    static void addTexture(const std::string& name, Ref<Texture> texture) {
        GameAssets::addTexture(name, std::move(texture));
    }
    static void addXml(const std::string& name, Xml document);
    static void addObject(const std::string& name, Value object) { GameAssets::addObject(name, std::move(object)); }
    static void removeTextureAtlas(const std::string& name) { GameAssets::removeTextureAtlas(name); }
    static void removeTexture(const std::string& name) { GameAssets::removeTexture(name); }
    static void enqueueWithName(const Value& asset, const std::string& name) {
        GameAssets::enqueueWithName(asset, name);
    }
    static std::string checkOBB(const std::string& path) { return GameAssets::checkOBB(path); }
    static void startLoadAssets(Callback<> onComplete, const AssetsNamesConfig* names = nullptr) {
        GameAssets::startLoadAssets(std::move(onComplete), names);
    }
    static void enqueueTextures(const std::optional<Names>& names = {}, const std::optional<std::string>& folder = {},
                                const Names& storeNames = {}) {
        GameAssets::enqueueTextures(names, folder, storeNames);
    }
    static Ref<AssetsDescriptor> getStateAssetsDescriptor(const std::string& stateId) {
        return GameAssets::getStateAssetsDescriptor(stateId);
    }
    static void loadStateAssets(const AssetsDescriptor* descriptor, Callback<> onComplete,
                                const Names& parameters = {}) {
        GameAssets::loadStateAssets(descriptor, std::move(onComplete), parameters);
    }
    static void disposeStateAssets(const AssetsDescriptor* descriptor) { GameAssets::disposeStateAssets(descriptor); }
    static void setProgressListener(Callback<double> listener) { GameAssets::setProgressListener(std::move(listener)); }
    static bool isLoading() { return GameAssets::isLoading(); }

    // Single assets while the game runs, from `AssetRequests`.

    static void requestAtlas(const std::string& name, Callback<TextureAtlas*> onLoaded, bool flag = false,
                             Callback<> onFailure = {}, int scale = CURRENT_SCALE, const std::string& subfolder = "",
                             const std::string& atlasFolder = "") {
        AssetRequests::requestAtlas(name, std::move(onLoaded), flag, std::move(onFailure), scale, subfolder,
                                    atlasFolder);
    }
    static void requestTexture(const std::string& name, const std::string& atlasName, Callback<Texture*> onLoaded,
                               int scale = CURRENT_SCALE, const std::string& subfolder = "",
                               const std::string& atlasFolder = "") {
        AssetRequests::requestTexture(name, atlasName, std::move(onLoaded), scale, subfolder, atlasFolder);
    }
    static void requestSound(const std::string& name, Callback<Sound*> onLoaded) {
        AssetRequests::requestSound(name, std::move(onLoaded));
    }
    static void loadResource(const std::string& path, Callback<double> onProgress, bool enqueue = true) {
        AssetRequests::loadResource(path, std::move(onProgress), enqueue);
    }
    static bool hasAnimationAssets(const std::string& skeletonName, const std::string& atlasName, bool skeletal = false,
                                   const std::string& graphicsType = GRAPHICS_GLINTRA) {
        return AssetRequests::hasAnimationAssets(skeletonName, atlasName, skeletal, graphicsType);
    }
    static void loadAnimationAssets(const std::string& skeletonName, const std::string& atlasName,
                                    Callback<const std::string&, const std::string&> onComplete, bool skeletal = false,
                                    const std::string& graphicsType = GRAPHICS_GLINTRA, bool force = false) {
        AssetRequests::loadAnimationAssets(skeletonName, atlasName, std::move(onComplete), skeletal, graphicsType,
                                           force);
    }
    static void loadParticleAssets(const std::string& name, Callback<const std::string&> onComplete) {
        AssetRequests::loadParticleAssets(name, std::move(onComplete));
    }
    static void loadOnBackgroundSoundZips() { AssetRequests::loadOnBackgroundSoundZips(); }

private:
    static void onRootCreated();
};

} // namespace skyrowan
