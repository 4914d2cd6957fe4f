/*
 * Keeps the server clock and the player's model, and hands most other calls on to the context's
 * `StartupSteps`. The static methods look the application up in the context, so the clock can be
 * asked before `construct` has registered one and then gives the device's time. `construct` has to
 * run before `onAdded`, because it sets the two clock fields that the one-second timer goes on
 * advancing. `setServerTime` replaces the clock's value, and later ticks add to the new one.
 */
#include "game/shell/Main.h"

#include "engine/core/Error.h"
#include "engine/core/ObjectIds.h"
#include "engine/time/SystemTime.h"
#include "engine/time/Timer.h"
#include "foundation/config/MainConfig.h"
#include "foundation/time/TimeUtil.h"
#include "game/session/Context.h"
#include "game/session/ServerClock.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Frame.h"
#include "game/shell/StartupSteps.h"

namespace skyrowan {
namespace {

/// The context's player.
struct HeldUserModel : UnkeyedObject {
    Ref<AppUserModel> model;
};

/// The context's application, once start-up has made it.
struct Application {
    Ref<Main> main;
};

Main* application() {
    const Application* held = context().find<Application>();
    return held ? held->main.get() : nullptr;
}

StartupSteps& steps() {
    return context().get<StartupSteps>();
}

/// The server's time as the application keeps it from the replies.
class ApplicationClock final : public ServerClock {
public:
    double seconds() override { return Main::serverTime(); }
};

} // namespace

const Ref<AppUserModel>& Main::userModel() {
    Ref<AppUserModel>& model = context().one<HeldUserModel>().model;
    if (!model) {
        // The result is checked before it is stored, so a failed call leaves the holder empty and
        // a later call tries again.
        Ref<AppUserModel> made = steps().makeUserModel();
        if (!made) {
            throw Error("Main::userModel | start-up's steps are not installed");
        }
        model = std::move(made);
    }
    return model;
}

bool Main::hasUserModel() {
    // Only looks, so asking never makes a model. The holder can exist with an empty reference,
    // after `userModel` has thrown, hence the second test.
    const HeldUserModel* held = context().find<HeldUserModel>();
    return held && held->model;
}

DisplayObjectContainer* Main::m_stage() {
    return DisplayManager::stage();
}

bool Main::isGameStarted() {
    return steps().isGameStarted();
}

bool Main::configsReady() {
    return steps().configsReady();
}

double Main::serverTime() {
    const Main* main = application();
    return main ? main->_serverTime : TimeUtil::getCurrentTimestampSec();
}

void Main::answerClock(Context& context) {
    context.provide<ServerClock, ApplicationClock>();
}

void Main::setServerTime(double seconds) {
    // Without an application there is nowhere to keep the value, and it is dropped.
    if (Main* main = application()) {
        main->_serverTime = seconds;
    }
}

void Main::updateUser(const Value& reply) {
    context().bus().dispatch(USER_UPDATED, reply);
}

void Main::updateStartGameData(const Value& reply) {
    steps().updateStartGameData(reply);
}

void Main::setCurrentLevel() {
    steps().setCurrentLevel();
}

bool Main::isFirstPlay() {
    return steps().isFirstPlay();
}

void Main::showStartGameDialogs() {
    steps().showStartGameDialogs();
}

void Main::showLastLevelStartPopup() {
    steps().showLastLevelStartPopup();
}

void Main::initSocialMobile(const std::string& network) {
    steps().initSocialMobile(network);
}

void Main::loginSocial(Callback<bool> onDone, const std::string& network) {
    steps().loginSocial(std::move(onDone), network);
}

void Main::logoutSocial(Callback<> onDone) {
    steps().logoutSocial(std::move(onDone));
}

void Main::updateConfigs(unsigned keyCode) {
    steps().updateConfigs(keyCode);
}

void Main::integrationUpdate() {
    steps().integrationUpdate();
}

void Main::readAhead() {
    steps().readAhead();
}

void Main::construct() {
    context().one<Application>().main = this;
    Frame::setApplication(this);
    Frame::setLocalTest(false);
    MainConfig::configs().set("popupBGColor", 0);
    MainConfig::configs().set("popupAlpha", 0.3);
    _serverTime = static_cast<double>(SystemTime::now() / 1000);
    _lastTimerTick = SystemTime::runningTime();
    // Comes last, so that steps which ask for the server's time already find the application and a
    // clock that is set.
    steps().setUp();
}

void Main::onAdded() {
    Timer::every(1000, callback(this, &Main::tickServerClock));
    steps().begin();
}

void Main::tickServerClock() {
    const Milliseconds now = SystemTime::runningTime();
    // Both readings are cut to whole seconds before the subtraction, so no remainder is lost from
    // tick to tick. Readings of 1900, 2950 and 4000 ms add 1 and then 2 seconds; cutting the two
    // differences of 1050 ms instead would add only 2 in all. A late tick also catches up this
    // way.
    _serverTime += static_cast<double>(now / 1000 - std::exchange(_lastTimerTick, now) / 1000);
}

} // namespace skyrowan
