/*
 * Gives each place one fixed text, so that the code which names a place and the code which
 * compares it share one spelling. There is no state and no instance, only constants.
 */
#pragma once

namespace skyrowan {

/// The names of the places from which the game opens the bank, the shop or a purchase.
class ActionPlace {
public:
    static constexpr auto MAP = "Map";
    static constexpr auto SHOP = "Shop";
    static constexpr auto BANK = "Bank";
    // Capitals are mixed across these texts, as in "Map", "disableAds" and "scBank", so use the
    // constant rather than typing the text again.
    static constexpr auto DISABLE_ADS = "disableAds";
    static constexpr auto GIFT = "Gift";
    static constexpr auto INVITE_FRIENDS = "InviteFriends";
    static constexpr auto BOOSTER_BUY_INGAME = "BoosterBuyIngame";
    static constexpr auto BOOSTER_OFFER = "BoosterOffer";
    static constexpr auto SOFT_CURRENCY_BANK = "scBank";
    static constexpr auto LEVEL_FAILED_INGAME = "LevelFailedIngame";
    static constexpr auto SKIP_JIGSAW = "SkipJigsaw";
    static constexpr auto NO_LIVES = "NoLives";
    // Not the same place as DISABLE_ADS: the texts differ, so a comparison with one does not match
    // the other.
    static constexpr auto NO_ADS = "NoAds";
    static constexpr auto MORE_LIVES = "MoreLives";
    static constexpr auto UNLIM_LIVES = "UnlimLives";
    static constexpr auto POWERUP_TIP = "PowerupTip";
    static constexpr auto UNLOCK_LEVELS = "UnlockLevels";
    static constexpr auto DAILY_BONUS = "dailyBonus";
    static constexpr auto WIN_GUARANTEE = "winGuarantee";
    static constexpr auto BONUS_LEVEL_START = "bonusLevelStart";
    static constexpr auto BOSS_LEVEL_START = "bossLevelStart";
    static constexpr auto OFFER_WINDOW = "offer";
    // The text turns the name's word order round, so it cannot be worked out from the constant.
    static constexpr auto USE_HELPER = "helperUse";

    ActionPlace() = delete;
};

} // namespace skyrowan
