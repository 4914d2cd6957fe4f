#pragma once

#include "engine/core/Callback.h"

#include <functional>
#include <string>

namespace skyrowan {

class AppUserModel;
class Context;
class DisplayObjectContainer;

/// The application object: the player, the server clock, and the front of the steps in startup/ (`StartupSteps`).
class Main : public Object {
public:
    static constexpr auto CLASS = ClassName{"Main"};

    /// The keys that reload the configuration, without and with the assets.
    static constexpr unsigned RELOAD_CONFIGS_KEY = 112;
    static constexpr unsigned RELOAD_ASSETS_KEY = 114;

    /// The context's player, made when first asked.
    static const Ref<AppUserModel>& userModel();
    /// Whether the player's model has been made.
    static bool hasUserModel();
    static DisplayObjectContainer* m_stage();
    /// Whether the first start-game reply has arrived.
    static bool isGameStarted();
    static bool configsReady();

    /// Whole seconds since 1970; the device's until there is an application.
    static double serverTime();
    static void setServerTime(double seconds);
    /// Gives the context's `ServerClock` this time, for the launched game.
    static void answerClock(Context& context);

    /// Told with a reply, plain or typed, that the player and the owners of its blocks take; start-up applies a
    /// successful one.
    static constexpr auto USER_UPDATED = EventName{"Main::USER_UPDATED"};
    /// Tells `USER_UPDATED` with the reply.
    static void updateUser(const Value& reply);
    /// Takes the server's own start-game reply, when the save has answered first.
    static void updateStartGameData(const Value& reply);
    static void setCurrentLevel();
    static bool isFirstPlay();
    static void showStartGameDialogs();
    static void showLastLevelStartPopup();

    /// Without a network, the device is the player's identity.
    static void initSocialMobile(const std::string& network = {});
    /// Calls back with false when the device is offline, and with true once the login has gone through.
    static void loginSocial(Callback<bool> onDone = {}, const std::string& network = "fb");
    static void logoutSocial(Callback<> onDone = {});

    static void updateConfigs(unsigned keyCode = RELOAD_CONFIGS_KEY);
    static void integrationUpdate();
    /// Before there is an application.
    static void readAhead();

    void construct();
    /// Starts the clock and the chain that leads to the first screen.
    void onAdded();

private:
    void tickServerClock();

    double _serverTime = 0;
    Milliseconds _lastTimerTick = 0;
};

} // namespace skyrowan
