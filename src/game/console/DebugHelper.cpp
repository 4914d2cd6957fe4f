#include "game/console/DebugHelper.h"

#include "engine/display/StatsDisplay.h"
#include "engine/time/Timer.h"
#include "foundation/Log.h"
#include "game/console/ConsoleWrapper.h"
#include "game/player/LocalStorage.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/server/HttpQuery.h"
#include "game/session/GVars.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"

namespace skyrowan {
namespace {

constexpr Milliseconds INSTANT_WIN_DELAY = 2000;
constexpr const char* TRAFFIC_SOURCE_KEY = "its";

} // namespace

void DebugHelper::applyConfig(const Value& projectConfig) {
    const Value debug = projectConfig["debug"];
    _isDebugEnabled |= !debug.isNull();
    _isEditorCMD |= debug["editorCMD"].toNumber() == 1;
    if (debug["fps"]) {
        ConsoleWrapper::setConsoleTrigger(DisplayManager::showStats());
    }
    _isUseSeparatedGUIConfig = debug["separateGUI"].toBool();
    _isUseSeparatedLayoutConfig = debug["separateLayout"].toBool();
    _isIntegrationMode |= debug["integrationMode"].toBool();
    if (debug["unsignedHTTP"]) {
        HttpQuery::setUnsignedHTTP(true);
    }
    if (debug["console"]) {
        ConsoleWrapper::initConsole();
    }
}

void DebugHelper::setInstantLevelComplete(bool on) {
    _isInstantLevelComplete = on;
    watchForLevels();
}

void DebugHelper::watchForLevels() {
    if (_isInstantLevelComplete) {
        GVars::eventDispatcherMobile().addEventListener(GameEvents::GAME_INITIALIZED, callback(&onLevelInitialized));
    } else {
        GVars::eventDispatcherMobile().removeEventListener(GameEvents::GAME_INITIALIZED, callback(&onLevelInitialized));
    }
}

void DebugHelper::onLevelInitialized() {
    GVars::eventDispatcherMobile().removeEventListener(GameEvents::GAME_INITIALIZED, callback(&onLevelInitialized));
    Timer::after(INSTANT_WIN_DELAY, callback([] { GameTasksMobile::debugEndGame(); }));
    Timer::after(INSTANT_WIN_DELAY, callback(&watchForLevels));
}

std::optional<std::string> DebugHelper::installTrafficSource() {
    return LocalStorage::getString(TRAFFIC_SOURCE_KEY, LocalStorage::APPLICATION_LOCAL_STORAGE);
}

void DebugHelper::setInstallTrafficSource(const std::string& source) {
    Log::log("Set debug install Traffic Source", source);
    LocalStorage::saveObject(TRAFFIC_SOURCE_KEY, source == "none" ? Value(nullptr) : Value(source),
                             LocalStorage::APPLICATION_LOCAL_STORAGE);
}

} // namespace skyrowan
