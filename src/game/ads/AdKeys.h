#pragma once

namespace skyrowan {

/// The places where the game may show an interstitial ad, and the events of its rewarded videos.
struct AdKeys {
    static constexpr auto LOCATION_ENTER_GAME = "enter_game";
    static constexpr auto LOCATION_LEVEL_FAILED = "level_failed";
    static constexpr auto LOCATION_NO_LIVES = "no_lives";
    static constexpr auto LOCATION_BANK_CLOSE = "bank_close";
    static constexpr auto LOCATION_LEVEL_COMPLETED = "level_completed";

    static constexpr auto REWARD_VIDEO_LOCATION_BANK = "bank";
    static constexpr auto REWARD_VIDEO_LOCATION_OUT_OF_MOVES = "out_of_moves";
    static constexpr auto REWARD_VIDEO_LOCATION_OUT_OF_LIVES = "out_of_lives";
    static constexpr auto REWARD_VIDEO_LOCATION_LEVEL_BOOSTER = "level_booster";
    static constexpr auto REWARD_VIDEO_LOCATION_BEFORE_LEVEL = "before_level";
    static constexpr auto REWARD_VIDEO_LOCATION_UNLOCK = "unlock";
    static constexpr auto REWARD_VIDEO_LOCATION_DAILY_BONS = "daily_bonus";
};

} // namespace skyrowan
