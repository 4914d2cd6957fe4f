#include "game/shell/Main.h"

#include "engine/core/Error.h"
#include "engine/time/SystemTime.h"
#include "engine/time/Timer.h"
#include "foundation/config/MainConfig.h"
#include "foundation/time/TimeUtil.h"
#include "foundation/utils/OptionalCall.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Frame.h"

namespace skyrowan {
namespace {

Ref<Main> application;
bool isUserModelMade = false;

Main::Steps& steps() {
    static Main::Steps installed;
    return installed;
}

} // namespace

void Main::install(Steps installed) {
    steps() = std::move(installed);
}

Main& Main::getInstance() {
    return application ? *application : *make<Main>();
}

const Ref<AppUserModel>& Main::userModel() {
    static const Ref<AppUserModel> model = [] {
        if (!steps().makeUserModel) {
            throw Error("Main::userModel | start-up's steps are not installed");
        }
        isUserModelMade = true;
        return steps().makeUserModel();
    }();
    return model;
}

bool Main::hasUserModel() {
    return isUserModelMade;
}

DisplayObjectContainer* Main::m_stage() {
    return DisplayManager::stage();
}

bool Main::isGameStarted() {
    return callIfSet(steps().isGameStarted);
}

bool Main::configsReady() {
    return callIfSet(steps().configsReady);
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
    callIfSet(steps().updateUser, reply);
}

void Main::updateStartGameData(const Value& reply) {
    callIfSet(steps().updateStartGameData, reply);
}

void Main::setCurrentLevel() {
    callIfSet(steps().setCurrentLevel);
}

bool Main::isFirstPlay() {
    return callIfSet(steps().isFirstPlay);
}

void Main::showStartGameDialogs() {
    callIfSet(steps().showStartGameDialogs);
}

void Main::showLastLevelStartPopup() {
    callIfSet(steps().showLastLevelStartPopup);
}

void Main::initSocialMobile(const std::string& network) {
    callIfSet(steps().initSocialMobile, network);
}

void Main::loginSocial(Callback<bool> onDone, const std::string& network) {
    callIfSet(steps().loginSocial, std::move(onDone), network);
}

void Main::logoutSocial(Callback<> onDone) {
    callIfSet(steps().logoutSocial, std::move(onDone));
}

void Main::updateConfigs(unsigned keyCode) {
    callIfSet(steps().updateConfigs, keyCode);
}

void Main::integrationUpdate() {
    callIfSet(steps().integrationUpdate);
}

void Main::readAhead() {
    callIfSet(steps().readAhead);
}

void Main::construct() {
    application = this;
    Frame::setApplication(this);
    Frame::setLocalTest(false);
    MainConfig::configs().set("popupBGColor", 0);
    MainConfig::configs().set("popupAlpha", 0.3);
    _serverTime = static_cast<double>(SystemTime::now() / 1000);
    _lastTimerTick = SystemTime::runningTime();
    callIfSet(steps().setUp);
}

void Main::onAdded() {
    Timer::every(1000, callback(this, &Main::tickServerClock));
    callIfSet(steps().begin);
}

void Main::tickServerClock() {
    const Milliseconds now = SystemTime::runningTime();
    _serverTime += static_cast<double>(now / 1000 - std::exchange(_lastTimerTick, now) / 1000);
}

} // namespace skyrowan
