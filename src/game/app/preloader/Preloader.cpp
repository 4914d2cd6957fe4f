/*
 * Carries a game from its opening picture to its first screen as a chain of callbacks. onHeld
 * starts the display, onFrameworkReady gets the project configuration, loadPreloaderConfig and
 * loadAssets follow it to the splash's own files, and onAssetsLoaded builds the splash and hands
 * over to Main. The static functions reach the preloader through the context, and remove ends its
 * work. An uncaught error on the way goes to onFault, which tells the player on the splash or, if
 * that has no text yet, through the host.
 */
#include "game/app/preloader/Preloader.h"

#include "engine/audio/MusicPlayer.h"
#include "engine/core/Error.h"
#include "engine/core/ErrorOutput.h"
#include "engine/core/Faults.h"
#include "engine/display/Display.h"
#include "engine/host/Host.h"
#include "engine/host/SaveFile.h"
#include "engine/time/Timer.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/config/PlatformPathHelper.h"
#include "game/app/preloader/Splash.h"
#include "game/app/startup/PlayerNotices.h"
#include "game/session/Context.h"
#include "game/shell/AndroidExpansionFilesUtil.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/assets/AssetsNamesConfig.h"
#include "game/shell/assets/DamagedFiles.h"
#include "game/shell/display/StartupPicture.h"
#include "game/shell/monitor/MonitorWrapper.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/tracking/SessionReports.h"
#include "game/tracking/Variables.h"
#include "game/ui/dialogs/Dialogs.h"

#include <filesystem>

namespace skyrowan {
namespace {

constexpr double DEFAULT_SCALE = 1.3;
constexpr auto NOTICE_CANNOT_START = "notice_cannot_start";
constexpr double MUSIC_VOLUME = 0.5;
constexpr Milliseconds STARTUP_IMAGE_DELAY = 10;

std::string dataPath() {
    return context().host().startParameter("dataPath");
}

// Passed to Splash as its overscan: at 1.3, a stage 1000 wide gets a background at least 1300
// wide. The test is written as scale > 0 so that NaN falls back to the default along with zero and
// negative numbers.
double preloaderScale() {
    const double scale = parseNumber(context().host().startParameter("preloaderScale"));
    return scale > 0 ? scale : DEFAULT_SCALE;
}

// The handler is registered before the load begins, so a configuration that is ready at once still
// finds it.
void loadConfig(std::string_view family, const std::string& path, Callback<> onReady) {
    Config::instance().setConfigsReadyHandler(std::move(onReady), 1);
    Config::instance().initConfig(family, insertPlatformToURL(dataPath() + path));
}

// Later sources override earlier ones: the defaults, then the section "assets", then the project's
// own folder. With "d/" as the start parameter, "x/" as the connection's dataPath and "p/" as the
// folder, the path becomes "d/x/p/".
Ref<AssetsNamesConfig> ownAssets() {
    const auto assets = make<AssetsNamesConfig>();
    assets->initDefaultValues();
    assets->fromObject(Config::getPreloaderConfig("assets"));
    if (const Value folder = Config::getProjectConfig("content")["preloaderAssetsPath"]) {
        assets->assetsPath = Config::getProjectConfig("connection")["dataPath"].toString() + folder.toString();
    }
    // From here on assetsPath holds a value, even if an empty one, and loadAssets relies on that
    // when it dereferences it.
    assets->assetsPath = dataPath() + assets->assetsPath.value_or("");
    return assets;
}

} // namespace

Ref<DisplayObject> Preloader::StartupImage() {
    return StartupPicture::create();
}

void Preloader::showLogin(Callback<const std::string&> onChoice) {
    if (!isRemoved()) {
        context().find<Preloader>()->_splash->showLogin(std::move(onChoice));
    }
}

void Preloader::hideLogin() {
    if (!isRemoved()) {
        context().find<Preloader>()->_splash->hideLogin();
    }
}

// A second call returns at once. The flag is set before the clean-up, so code reached from the
// steps below already sees the preloader as removed.
void Preloader::remove() {
    if (isRemoved()) {
        return;
    }
    Preloader* single = context().find<Preloader>();
    single->_isRemoved = true;
    // The start is over, so whatever it wrote is kept even if it never came to the save.
    context().host().saveFile().accept();
    single->stopMusic();
    single->removeStartupImage();
    DisplayManager::removeTexture(BACKGROUND_PNG);
    DisplayManager::removeTexture(LOGO_PNG);
    single->_splash->removeFromParent(true);
    single->_scope.cancel();
}

// A context without a preloader counts as removed, so a false answer also promises the callers
// above that find returns one.
bool Preloader::isRemoved() {
    const Preloader* single = context().find<Preloader>();
    return !single || single->_isRemoved;
}

// The observer comes first so that faults in the rest of the start are heard. It holds a weak
// reference, so it does not keep the preloader alive.
void Preloader::onHeld() {
    // Faults are told to every observer of the process, and a game left before its first screen leaves its preloader
    // behind, held by its own listeners: each preloader hears only the faults of its own game, the one in use.
    Faults::observe([preloader = Weak<Preloader>(this)](const Fault& fault) {
        if (Preloader* held = preloader.get(); held && context().find<Preloader>() == held) {
            held->onFault(fault);
        }
    });
    if (const auto& package = context().host().options().packageFolder; !std::filesystem::is_directory(package)) {
        context().host().failToStart(fmt::format(
            "Skyrowan cannot start: the folder {} holds no package, since it does not exist.", package.string()));
        return;
    }
    // Made now but added to the root in onFrameworkReady and filled in onAssetsLoaded, since its
    // pictures have to be loaded first.
    _splash = make<Splash>(preloaderScale());
    DisplayManager::initViewportValues();
    Display& display = context().host().display();
    // The picture lies on the overlay, in front of the splash, until removeStartupImage. There may
    // be none, which is why later uses test for null.
    if ((_startupImage = StartupImage())) {
        StartupPicture::coverScreen(*_startupImage);
        display.overlay()->addChild(_startupImage);
    }
    context().get<SessionReports>().loadingFunnel(Variables::LoadingSteps::LUMEN_FOLD);
    DisplayManager::init(callback(this, &Preloader::onFrameworkReady));
    _scope.listen(display.stage(), Stage::RESIZE, callback(this, &Preloader::onResize));
}

void Preloader::onFault(const Fault& fault) {
    if (fault.kind != Fault::Kind::UncaughtError) {
        Host::trace(fault.toString());
        return;
    }
    Log::error("[UncaughtError] " + fault.detail);
    context().one<MonitorWrapper>().trackError(0, fault.detail);
    // The exchange marks the start as failed while testing it, so the first uncaught error gets a
    // notice and later ones just a printed line. An error after removal is also printed, because
    // the splash is gone by then. All of them have been logged and tracked above.
    if (_isRemoved || std::exchange(_hasFailed, true)) {
        printErrorLine(fault.detail);
        return;
    }
    const PlayerNotice notice = NoticeError::find(fault.detail);
    const std::string text = PlayerNotices::textOf(notice);
    if (_splash->showFailure(text)) {
        // The picture on the overlay would otherwise hide the message that the splash now shows.
        removeStartupImage();
        // The start goes no further, so nothing loads any more: a locker left over the splash would spin for good.
        context().get<Dialogs>().hideLoadingLocker();
        context().host().failToStart(notice, text, true);
    } else {
        // The splash has no progress text before build, so the host must tell the player. The
        // reason is wrapped in a general notice, with the translated text as its argument and the
        // English one appended.
        const PlayerNotice cannotStart{NOTICE_CANNOT_START, {text}, "Skyrowan cannot start. " + notice.english};
        context().host().failToStart(cannotStart, PlayerNotices::textOf(cannotStart));
    }
}

void Preloader::onFrameworkReady() {
    Sprite& root = *DisplayManager::displayFramework()->root();
    root.addChild(_splash);
    // A tool that starts the game may have laid a project configuration of its own in place.
    if (Config::getProjectConfig()) {
        loadPreloaderConfig();
    } else {
        loadConfig(Config::PROJECT_CONFIG, "configs/{p}/projectConfig.json",
                   callback(this, &Preloader::loadPreloaderConfig));
    }
    Log::log("Init mobile root");
    // Added after the splash, so that it is drawn in front of it.
    root.addChild(&context().one<MobileRoot>());
}

// Being called does not mean that the project configuration loaded. Without a path, a recorded
// load failure is thrown with its own notice; if there is none, the file was read but lacks the
// entry, and a plain error says so.
void Preloader::loadPreloaderConfig() {
    const Value path = Config::getProjectConfig("configs")["preloaderConfig"];
    if (!path) {
        const PlayerNotice failure = Config::instance().failureNoticeOf(Config::PROJECT_CONFIG);
        if (failure.key.empty()) {
            throw Error("Preloader - invalid preloader config URL");
        }
        throw NoticeError(failure);
    }
    loadConfig(Config::PRELOADER_CONFIG, path.toString(), callback(this, &Preloader::loadAssets));
}

void Preloader::loadAssets() {
    // The handler also runs after a failed load, so the failure is checked before ownAssets reads
    // the configuration.
    if (const PlayerNotice failure = Config::instance().failureNoticeOf(Config::PRELOADER_CONFIG);
        !failure.key.empty()) {
        throw NoticeError(failure);
    }
    const Ref<AssetsNamesConfig> assets = ownAssets();
    // These names must match later uses: Splash::build gets the background by the first, and
    // remove releases both textures.
    DisplayManager::enqueueTextures(assets->texturesNames, assets->assetsPath, {BACKGROUND_PNG, LOGO_PNG});
    // The first sound is the music, which startMusic gives to the music player. The list is
    // emptied before the assets go to the loader, so sounds are not loaded there as well, and any
    // after the first are dropped.
    if (assets->soundsNames && !assets->soundsNames->empty()) {
        _musicUrl = insertPlatformToURL(*assets->assetsPath + assets->soundsNames->front());
        assets->soundsNames->clear();
    }
    DisplayManager::startLoadAssets(callback(this, &Preloader::onAssetsLoaded), assets);
    // Behind the splash's own files, so that they come first.
    Main::readAhead();
}

void Preloader::onAssetsLoaded() {
    // Comes before everything else here, so that neither Main nor the splash starts with needed
    // files missing.
    DamagedFiles::stopIfNeededOnesFailed();
    make<Main>()->onAdded();
    startMusic();
    // Progress and expansion file messages are written into a text field that build creates, so it
    // runs before both are connected.
    _splash->build();
    DisplayManager::setProgressListener(callback(_splash, &Splash::setProgress));
    _scope.listen(context().bus(), AndroidExpansionFilesUtil::OBB_LOAD_MESSAGE_EVENT,
                  callback(_splash, &Splash::showMessage));
    // This timer is not held by the scope and may fire after remove; removeStartupImage then finds
    // no picture and does nothing.
    Timer::after(STARTUP_IMAGE_DELAY, callback(this, &Preloader::removeStartupImage));
}

void Preloader::onResize() {
    if (_startupImage) {
        StartupPicture::coverScreen(*_startupImage);
        _splash->fitToStage();
    }
}

// The member is cleared as the picture is taken off, so the timer, remove and onFault may call
// this in any order.
void Preloader::removeStartupImage() {
    if (_startupImage) {
        std::exchange(_startupImage, nullptr)->removeFromParent();
    }
}

void Preloader::startMusic() {
    if (_musicUrl.empty() || !ApplicationDataManager::isPreloaderMusicEnabled()) {
        return;
    }
    MusicPlayer& player = context().host().music();
    // Both listeners are in place before load, so an immediate answer is not missed. The player is
    // shared by the game, so a loaded file is started here only if its path is the preloader's.
    _scope.listen(player, MusicPlayer::LOADED, callback(this, [this, &player] {
                      if (player.path() == _musicUrl) {
                          player.setVolume(MUSIC_VOLUME);
                          player.play();
                      }
                  }));
    _scope.listen(player, MusicPlayer::FAILED, callback(this, [this](const Value& failure) {
                      stopMusic();
                      Log::log("Preloader - sound loading failed: " + failure.toString());
                  }));
    player.load(_musicUrl);
}

void Preloader::stopMusic() {
    // The first screen may have begun its own music by now.
    if (!_musicUrl.empty() && context().host().music().path() == _musicUrl) {
        context().host().music().stop();
    }
}

} // namespace skyrowan
