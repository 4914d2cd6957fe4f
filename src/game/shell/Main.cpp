#include "game/shell/Main.h"

#include "engine/time/SystemTime.h"
#include "engine/time/Timer.h"
#include "foundation/config/MainConfig.h"
#include "foundation/time/TimeUtil.h"
#include "game/ads/PushNotificationsManager.h"
#include "game/ads/RMModule.h"
#include "game/console/benchmark/BenchmarkManager.h"
#include "game/player/AppUserModel.h"
#include "game/rewards/achievements/AchievementsHelper.h"
#include "game/session/GVars.h"
#include "game/shell/DeviceHelper.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Frame.h"
#include "game/shell/device/ConnectionMonitor.h"
#include "game/shell/device/DeviceServicesUtil.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/startup/FirstScreen.h"
#include "game/shell/startup/Login.h"
#include "game/shell/startup/ReplyBlocks.h"
#include "game/shell/startup/Session.h"
#include "game/shell/startup/StartDialogs.h"
#include "game/shell/startup/StartGame.h"
#include "game/shell/startup/StartupLoading.h"
#include "game/tracking/SessionInfoManager.h"

namespace skyrowan {
namespace {

Ref<Main> application;

} // namespace

Main& Main::getInstance() {
    return application ? *application : *make<Main>();
}

const Ref<AppUserModel>& Main::userModel() {
    static const auto model = [] {
        GVars::setMovesLeftSource([] { return Main::userModel()->moves(); });
        return make<AppUserModel>();
    }();
    return model;
}

DisplayObjectContainer* Main::m_stage() {
    return DisplayManager::stage();
}

bool Main::isGameStarted() {
    return Session::current().isGameStarted;
}

bool Main::configsReady() {
    return Session::current().configsReady;
}

double Main::serverTime() {
    return application ? application->_serverTime : TimeUtil::getCurrentTimestampSec();
}

void Main::setServerTime(double seconds) {
    if (application) {
        application->_serverTime = seconds;
    }
}

void Main::updateUser(const Value& reply) {
    ReplyBlocks::apply(reply);
}

void Main::updateStartGameData(const Value& reply) {
    StartGame::updateStartGameData(reply);
}

void Main::setCurrentLevel() {
    StartGame::setCurrentLevel();
}

bool Main::isFirstPlay() {
    return FirstScreen::isFirstPlay();
}

void Main::showStartGameDialogs() {
    StartDialogs::show();
}

void Main::showLastLevelStartPopup() {
    StartDialogs::showLastLevelStartPopup();
}

void Main::initSocialMobile(const std::string& network) {
    Login::identify(network);
}

void Main::loginSocial(Callback<bool> onDone, const std::string& network) {
    Login::logInLater(std::move(onDone), network);
}

void Main::logoutSocial(Callback<> onDone) {
    Login::logOut(std::move(onDone));
}

void Main::updateConfigs(unsigned keyCode) {
    StartupLoading::reload(keyCode);
}

void Main::integrationUpdate() {
    StartupLoading::integrationUpdate();
}

void Main::construct() {
    BenchmarkManager::appInitStarted();
    application = this;
    Frame::setApplication(this);
    Frame::setLocalTest(false);
    MainConfig::configs().set("popupBGColor", 0);
    MainConfig::configs().set("popupAlpha", 0.3);
    _serverTime = static_cast<double>(SystemTime::now() / 1000);
    _lastTimerTick = SystemTime::runningTime();

    AchievementsHelper::setup();
    SoundManager::setup();
    DeviceHelper::setup();
    ConnectionMonitor::setup();
    DeviceServicesUtil::setup();
    PushNotificationsManager::setup();
    SessionInfoManager::instance().onAppStarted();
}

void Main::onAdded() {
    Timer::every(1000, callback(this, &Main::tickServerClock));
    RMModule::init();
    StartupLoading::begin();
}

void Main::tickServerClock() {
    const Milliseconds now = SystemTime::runningTime();
    _serverTime += static_cast<double>(now / 1000 - std::exchange(_lastTimerTick, now) / 1000);
}

} // namespace skyrowan
