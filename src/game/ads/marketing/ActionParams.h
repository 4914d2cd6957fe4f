#pragma once

#include <string>

namespace skyrowan {

/// The reason of the last level failure, and two of the player's values as texts.
class ActionParams {
public:
    static constexpr auto NO_STARS = "no stars";
    static constexpr auto NO_INGRADIENTS = "no ingradients";
    static constexpr auto NO_GLASSES = "no glasses";
    static constexpr auto NO_TIME_ON_BOMB = "timebomb blowed";

    ActionParams() = delete;

    /// The goals not met, joined by " & ", or `NO_TIME_ON_BOMB`.
    static inline std::string failReason;
    /// The player's level in decimals.
    static std::string level();
    /// Whole days since registration, in decimals.
    static std::string daysAfterRegistration();
};

} // namespace skyrowan
