#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// Settles who the player is, by the social network or by the device, and then has the game started for them.
class Login {
public:
    Login() = delete;

    /// At start-up: takes up the last login, or asks the player.
    static void decide();
    static void identify(const std::string& network);
    static void logInLater(Callback<bool> onDone, const std::string& network);
    static void logOut(Callback<> onDone);
};

} // namespace skyrowan
