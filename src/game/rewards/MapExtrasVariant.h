#pragma once

#include <string_view>

namespace skyrowan {

/// Switches on what the shipped settings keep off on the main map: the time-bonus chest and the reward boxes. The
/// game settings' entry "mapExtrasOn" holds what it lays over the shipped settings; tests, the gallery, the bots and
/// the console switch it on, and so does the start parameter "mapExtras".
class MapExtrasVariant {
public:
    static constexpr std::string_view VARIANT_NAME = "mapExtrasOn";
    static constexpr std::string_view START_PARAMETER = "mapExtras";
    /// The entry of the game settings that takes the members of the variant that `PLATFORM_KEYS` name.
    static constexpr std::string_view PLATFORM_SETTINGS = "platform_settings";
    static constexpr std::string_view PLATFORM_KEYS[] = {"rewardBoxesData"};

    MapExtrasVariant() = delete;

    /// Applies at once when the settings are loaded, and otherwise when start-up finds them ready.
    static void setVariantOn(bool on);
    static bool isVariantOn() { return _isOn; }
    /// Lays the variant over the game settings, or puts the shipped values back; start-up calls it once the settings
    /// are ready, after reading the start parameter.
    static void apply();
    /// Gives a player who has come far enough a chest, and has the map show the boxes and the chest.
    static void refreshGame();

private:
    static inline bool _isOn = false;
};

} // namespace skyrowan
