#pragma once

#include "engine/assets/AssetManager.h"
#include "engine/core/Callback.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class AssetsDescriptor;
class AssetsNamesConfig;
class Display;
class DisplayObjectContainer;
class StatsDisplay;

/// The game's front of the display and of the asset store: the screen's measures, and every asset by name.
/// An empty name stands for none.
class DisplayManager {
public:
    using Names = std::vector<std::string>;

    static constexpr double BASE_WIDTH = 860;
    static constexpr double BASE_HEIGHT = 645;
    static constexpr double FRAME_RATE = 60;
    /// The width of the screen that the art and the views are drawn for: one unit of theirs is a pixel there.
    static constexpr double ART_SCREEN_WIDTH = 720;
    /// The height of that screen, whose shape is 9:16.
    static constexpr double ART_SCREEN_HEIGHT = 1280;
    static constexpr int CURRENT_SCALE = -1;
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
    static constexpr const char* GRAPHICS_GLINTRA = "glintra";
    static constexpr const char* GRAPHICS_ATF = "atf";
    static constexpr const char* GRAPHICS_SKELVA = "skelva";
    static constexpr const char* GRAPHICS_SKELVA_INCLUDED = "skelva-included";

    DisplayManager() = delete;

    // The screen (DisplayManager.cpp).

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
    /// Follows a change of the host's display state, although nothing registers it: the window keeps its state.
    static void onDisplayStateChange(const std::string& state);
    /// Logs a warning when the host refuses the state. Nothing calls it.
    static void setDisplayState(const std::string& state);

    // The store and the sets of assets (DisplayManagerAssets.cpp).

    static AssetManager* assetManager();
    static Ref<Texture> getTexture(std::string_view name);
    static std::vector<Ref<Texture>> getTextures(std::string_view prefix);
    static Ref<TextureAtlas> getTextureAtlas(std::string_view name);
    static XmlRef getXML(std::string_view name);
    static Value getObject(std::string_view name);
    static Value getJSON(std::string_view name) { return getObject(name); }
    static void addTextureAtlas(const std::string& name, Ref<TextureAtlas> atlas);
    static void addTexture(const std::string& name, Ref<Texture> texture);
    static void addXml(const std::string& name, Xml document);
    static void addObject(const std::string& name, Value object);
    static void removeTextureAtlas(const std::string& name);
    static void removeTexture(const std::string& name);
    /// Takes a path or an object.
    static void enqueueWithName(const Value& asset, const std::string& name);
    static std::string checkOBB(const std::string& path);

    /// Without a record: the start-up set and the level files.
    static void startLoadAssets(Callback<> onComplete, const AssetsNamesConfig* names = nullptr);
    /// Without names: those of the start-up set.
    static void enqueueTextures(const std::optional<Names>& names = {}, const std::optional<std::string>& folder = {},
                                const Names& storeNames = {});
    static Ref<AssetsDescriptor> getStateAssetsDescriptor(const std::string& stateId);
    /// The parameters replace "{0}", "{1}"… in the names.
    static void loadStateAssets(const AssetsDescriptor* descriptor, Callback<> onComplete,
                                const Names& parameters = {});
    static void disposeStateAssets(const AssetsDescriptor* descriptor);
    /// Hears of the loaded fraction until the next set has been loaded.
    static void setProgressListener(Callback<double> listener);
    static bool isLoading();

    // Single assets while the game runs (DisplayManagerRequests.cpp).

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
    /// Calls back once, with the two names, when all the files have arrived or failed; at once when all are held.
    static void loadAnimationAssets(const std::string& skeletonName, const std::string& atlasName,
                                    Callback<const std::string&, const std::string&> onComplete, bool skeletal = false,
                                    const std::string& graphicsType = GRAPHICS_GLINTRA, bool force = false);
    static void loadParticleAssets(const std::string& name, Callback<const std::string&> onComplete);
    static void loadOnBackgroundSoundZips();

private:
    static void onRootCreated();
    static void createAssetManager();
    static void onAssetError(const std::string& text);
    static void loadSet(Callback<> onComplete);
};

} // namespace skyrowan
