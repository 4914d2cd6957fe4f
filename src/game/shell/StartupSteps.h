#pragma once

#include "engine/core/Callback.h"
#include "game/session/Service.h"

#include <string>

namespace skyrowan {

class AppUserModel;

/// What start-up does behind the application's front (`Main`), which knows none of its steps. Every program's context
/// answers it (`installAssembly`). Unanswered, a step does nothing and answers false, and there is no player's model.
class StartupSteps : public Service {
public:
    /// The player's model; none while start-up has not answered.
    virtual Ref<AppUserModel> makeUserModel() { return nullptr; }
    /// The services that the application sets up as it is made, in their order.
    virtual void setUp() {}
    /// What the chain will load first, started as soon as the project configuration stands.
    virtual void readAhead() {}
    /// The chain that leads to the first screen, once the application stands.
    virtual void begin() {}
    virtual bool isGameStarted() { return false; }
    virtual bool configsReady() { return false; }
    virtual bool isFirstPlay() { return false; }
    virtual void updateStartGameData(const Value& /*reply*/) {}
    virtual void setCurrentLevel() {}
    virtual void showStartGameDialogs() {}
    virtual void showLastLevelStartPopup() {}
    virtual void initSocialMobile(const std::string& /*network*/) {}
    virtual void loginSocial(Callback<bool> /*onDone*/, const std::string& /*network*/) {}
    virtual void logoutSocial(Callback<> /*onDone*/) {}
    virtual void updateConfigs(unsigned /*keyCode*/) {}
    virtual void integrationUpdate() {}
};

} // namespace skyrowan
