#pragma once

#include "engine/core/Scope.h"

namespace skyrowan {

class DisplayObject;
class Splash;
struct Fault;

/// The program's entry object: starts the display, loads the first configuration, and covers the rest of start-up.
/// The context holds it (`Context::one`), so that each game has its own.
class Preloader : public Object {
public:
    static constexpr auto BACKGROUND_PNG = "backgroundPNG";
    static constexpr auto LOGO_PNG = "logoPNG";

    static Ref<DisplayObject> StartupImage();
    static Ref<DisplayObject> StartupImagePortrait() { return StartupImage(); }

    // These do nothing without a preloader, or after its removal.
    static void showLogin(Callback<const std::string&> onChoice);
    static void hideLogin();
    static void remove();
    static bool isRemoved();

    /// Starts, once the context holds it.
    void onHeld();

private:
    void onFault(const Fault& fault);
    void onFrameworkReady();
    void loadPreloaderConfig();
    void loadAssets();
    void onAssetsLoaded();
    void onResize();
    void removeStartupImage();
    void startMusic();
    void stopMusic();

    Ref<DisplayObject> _startupImage;
    Ref<Splash> _splash;
    std::string _musicUrl;
    Scope _scope;
    bool _isRemoved = false;
    bool _hasFailed = false;
};

} // namespace skyrowan
