/*
 * Connects the host's activate, deactivate and exit events to the display, the sounds and
 * AppServices, and finds out whether the application was updated since its last run. setup adds
 * the listeners and then reads the version, which is kept in the context's AppVersion record for
 * the getters. Activation and deactivation mirror each other, with the display's started state
 * deciding whether there is anything to start or stop.
 */
#include "game/shell/AppLifecycleUtil.h"

#include "engine/display/Display.h"
#include "engine/host/Host.h"
#include "foundation/Log.h"
#include "game/session/Context.h"
#include "game/shell/AppServices.h"
#include "game/shell/BackButtonUtil.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/storage/ApplicationDataManager.h"

namespace skyrowan {
namespace {

/// The application's version as the game in play found it, and whether it is new.
struct AppVersion {
    std::string appVersion;
    bool isNewAppVersion = false;
};

// The getters return references into this record, so they are good only as long as the context
// that holds it.
AppVersion& versionKept() {
    return context().one<AppVersion>();
}

bool isMadeBy(std::string_view word) {
    // Matches the word anywhere in the manufacturer's text, with case counting.
    return context().host().manufacturer().find(word) != std::string_view::npos;
}

void onActivate(Display& display) {
    // Guards only the display and the sounds: a repeated activation doesn't resume them twice, yet
    // the services are told and the stage size is checked each time.
    if (!display.isStarted()) {
        display.start();
        if (AppLifecycleUtil::isAndroid()) {
            context().get<Sounds>().resumeAllSounds();
        }
    }
    context().get<AppServices>().activated();
    context().host().setKeepAwake(true);
    DisplayManager::checkStageResize();
}

void onDeactivate(Display& display) {
    if (display.isStarted()) {
        if (AppLifecycleUtil::isAndroid()) {
            context().get<Sounds>().stopAllSounds();
        }
        display.stop();
    }
    context().get<AppServices>().deactivated();
    context().host().setKeepAwake(false);
}

void onExiting() {
    // Removed first, so that a second exit event doesn't report the closing again.
    context().host().removeEventListener(Host::EXITING, callback(&onExiting));
    context().get<AppServices>().closed();
}

} // namespace

bool AppLifecycleUtil::isAndroid() {
    return isMadeBy("Android");
}

bool AppLifecycleUtil::isIOS() {
    return isMadeBy("iOS");
}

void AppLifecycleUtil::setup(Display& display) {
    BackButtonUtil::setup();
    Host& host = context().host();
    host.setKeepAwake(true);
    // Both handlers hold the display by reference, so it has to live as long as they can be
    // called.
    host.addEventListener(Host::ACTIVATE, callback(&display, [&display] { onActivate(display); }));
    host.addEventListener(Host::DEACTIVATE, callback(&display, [&display] { onDeactivate(display); }));
    host.addEventListener(Host::EXITING, callback(&onExiting));
    readVersion();
}

void AppLifecycleUtil::shutdown() {
    context().host().exit();
}

void AppLifecycleUtil::readVersion() {
    versionKept().appVersion = Host::version();
    const std::string stored = ApplicationDataManager::appVersion();
    // An empty stored version means there is nothing to compare with, so a first run is not an
    // update. With "1.2" stored and "1.3" running the flag becomes true; the next start finds
    // "1.3" on both sides and leaves it false.
    if (!stored.empty() && stored != versionKept().appVersion) {
        Log::info("App update", stored, "->", versionKept().appVersion);
        versionKept().isNewAppVersion = true;
    }
    // Has to follow the comparison, which would otherwise find the two versions equal.
    ApplicationDataManager::setAppVersion(versionKept().appVersion);
}

const std::string& AppLifecycleUtil::appVersion() {
    return versionKept().appVersion;
}

const std::string& AppLifecycleUtil::appVersionLabel() {
    return versionKept().appVersion;
}

bool AppLifecycleUtil::isNewAppVersion() {
    return versionKept().isNewAppVersion;
}

} // namespace skyrowan
