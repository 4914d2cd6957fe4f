#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// What the settings' buttons do; those that need the network say so in an alert when there is none.
class SettingsManager {
public:
    SettingsManager() = delete;

    /// Asks the running level to end.
    static void quitGame();
    static void toggleMusic();
    /// The setting cannot be changed here.
    static void toggleNotification() {}
    static void toggleSound();
    /// Logs in to the social network, or out of it. The callback hears whether the player should be told.
    static void toggleLogin(Callback<bool> onComplete = nullptr);
    static void updateLoginState(bool showAlert = true);
    static void showAchievements();
    static void showCrossPromo();
    static bool isSupportAllowed();
    static void callSupport();
    static void restorePurchases();

    /// False, after an alert with that text, when the game is offline.
    static bool requireConnection(std::string_view alertKey = "no_connection");
    static bool isLoggedIn();
    /// Whether the menus offer the social network: a player logged in, or a network on this device to log in to.
    /// With no server there is none, and its buttons stay away.
    static bool isSocialNetworkOffered();
    /// Tells tracking where the player asked to log in.
    static void trackLoginClick(const std::string& place);
};

} // namespace skyrowan
