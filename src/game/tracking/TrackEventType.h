/*
 * Gathers the event names in one place as compile-time strings, which the tracking classes pass as
 * the first part of a record. The identifier is for the code and the text is what a record
 * carries, so a constant can be renamed freely, while a changed text makes a different event. The
 * two often differ, and the texts follow several styles, so a text can't be worked out from its
 * identifier. With auto each constant is a plain character pointer: compare through
 * std::string_view, since == between two of them compares addresses.
 */
#pragma once

namespace skyrowan {

/// The names under which the analytics services know the game's events.
struct TrackEventType {
    // Session and level play
    static constexpr auto FIRST_SESSION = "firstSession";
    static constexpr auto CLICK_LEVEL_ON_MAP = "clickLevelOnMap";
    static constexpr auto PLAY_LEVEL = "playLevel";
    // A separate event from "playLevel", not a variant spelling of it.
    static constexpr auto PLAY_LEVEL_UNIQUE = "playLevelUnique";
    static constexpr auto SHOW_PRE_GAME_WINDOW = "showPreGameWindow";
    static constexpr auto SHOW_PRE_LOOSE_WINDOW = "showPreLooseWindow";
    static constexpr auto PLAY_ON_LEVEL = "playOnLevel";
    // The text is "playOn", while PLAY_ON_LEVEL above has "playOnLevel"; the two are easily
    // swapped by mistake.
    static constexpr auto PLAY_ON_SHORT = "playOn";
    // The spelling with a double o is part of the event's text and recurs in "looseLevelScore",
    // "looseBonusLevel" and "showPreLooseWindow", so search for it in that form.
    static constexpr auto LOOSE_LEVEL = "looseLevel";
    static constexpr auto LOOSE_LEVEL_SCORE = "looseLevelScore";
    static constexpr auto EXIT_LEVEL = "exitLevel";
    static constexpr auto WIN_LEVEL = "winLevel";
    static constexpr auto WIN_LEVEL_SCORE = "winLevelScore";
    // The one-letter text is the whole event name. SessionTracks::userSkillGroup also uses "s" as
    // the key of the group inside the record, and the two are written separately.
    static constexpr auto USER_SKILL_GROUP = "s";

    // Lives, coins, boosters and unlocks
    static constexpr auto SHOW_NO_LIFES_WINDOW = "showNoLifesWindow";
    static constexpr auto SHOW_LIVES_BANK_WINDOW = "showLivesBankWindow";
    static constexpr auto CLICK_LIVES_BUY = "clickLivesBuy";
    static constexpr auto START_FROM_PANEL = "startFromPanel";
    static constexpr auto SUCCESS_LIVES_BUY = "successLivesBuy";
    static constexpr auto SHOW_ASK_LIVES_WINDOW = "showAskLivesWindow";
    static constexpr auto CLICK_ASK_HELP_LIVES = "clickAskHelpLives";
    // This and HELP_GET use an underscore, unlike their neighbours in camel case.
    static constexpr auto HELP_SENT = "help_sent";
    static constexpr auto HELP_GET = "help_get";
    static constexpr auto SHOW_ASK_UNLOCK_WINDOW = "showAskUnlockWindow";
    static constexpr auto CLICK_COINS_BUY = "clickCoinsBuy";
    static constexpr auto SUCCESS_COINS_BUY = "successCoinsBuy";
    static constexpr auto CLICK_BOOSTER_BUY = "clickBoosterBuy";
    static constexpr auto SUCCESS_BOOSTER_BUY = "successBoosterBuy";
    static constexpr auto SHOW_CONTENT_LOCKER_WINDOW = "showContentLockerWindow";
    static constexpr auto CLICK_UNLOCK_BUY = "clickUnlockBuy";
    static constexpr auto SUCCESS_UNLOCK_BUY = "successUnlockBuy";
    static constexpr auto CLICK_ASK_HELP_UNLOCK = "clickAskHelpUnlock";
    static constexpr auto CONTENT_LOCK_COMPLETE = "contentLockComplete";
    static constexpr auto CONTENT_LOCK_COINS = "contentLockCoins";
    static constexpr auto USE_BOOSTER = "useBooster";

    // Social network and tutorial
    static constexpr auto SHARE_POST_BANNER = "sharePostBanner";
    // Sent together with SOCIAL_NETWORK_POST by SocialTracks::clickSharePost: this one as the
    // action record, the other as the keyed one.
    static constexpr auto CLICK_SHARE_POST = "clickSharePost";
    static constexpr auto SOCIAL_NETWORK_POST = "socialNetworkPost";
    static constexpr auto SHOW_INVITE_WINDOW = "showInviteWindow";
    static constexpr auto CLICK_INVITE_FRIENDS = "clickInviteFriends";
    static constexpr auto SHOW_GIFT_WINDOW = "showGiftWindow";
    static constexpr auto CLICK_SEND_GIFT = "clickSendGift";
    static constexpr auto SHOW_BONUS_WINDOW = "showBonusWindow";
    static constexpr auto COMPLETED_TUTORIAL = "completedTutorial";
    static constexpr auto SKIP_TUTORIAL = "skipTutorial";
    static constexpr auto TUTORIAL = "tutorial";
    // The three connection events keep the capital letters of "FBConnect", and a change of case
    // would make another name.
    static constexpr auto FBCONNECT_SHOW = "FBConnectShow";
    static constexpr auto FBCONNECT_CLICK = "FBConnectClick";
    static constexpr auto FBCONNECT_SUCCESS = "FBConnectSuccess";

    // Wheel and gifts
    static constexpr auto FORTUNE_FREE = "fortuneFree";
    static constexpr auto FORTUNE_PAY = "fortunePay";
    static constexpr auto FORTUNE = "fortune";
    static constexpr auto GIFT_FREE = "giftFree";
    static constexpr auto GIFT_COINS = "giftCoins";
    static constexpr auto GIFT = "gift";

    // Extra episodes
    static constexpr auto EXTRA_EPISODE_STARTED = "extraEpisodeStarted";
    static constexpr auto EXTRA_EPISODE_ENTER = "extraEpisodeEnter";
    static constexpr auto EXTRA_EPISODE_FINISHED = "extraEpisodeFinished";
    static constexpr auto EXTRA_EPISODE_CLOSED = "extraEpisodeClosed";

    // Server errors
    static constexpr auto ANOTHER_SESSION_ERROR = "anotherSessionError";
    static constexpr auto LEVELS_LIST_INCORRECT_ERROR = "levelsListIsIncorrect";
    static constexpr auto PLEASE_TRY_AGAIN_LATER_ERROR = "pleaseTryAgainLater";

    // Ads and the no-ads sale
    static constexpr auto AD_REWARD = "showAds";
    static constexpr auto AD_INTERSTITIAL = "showInt";
    static constexpr auto NO_ADS_DIALOG_SHOW = "noAdsShow";
    static constexpr auto NO_ADS_DIALOG_CLOSE = "noAdsClose";
    static constexpr auto NO_ADS_DIALOG_BUY = "noAdsBuy";
    static constexpr auto NO_PARTNER_ADS = "NoPartnerAds";

    // Popups
    static constexpr auto POPUP_FORTUNE_SHOW = "PopUpFortune_Show";
    static constexpr auto POPUP_FORTUNE_CLICK = "PopUpFortune_Click";
    static constexpr auto POPUP_FORTUNE_SPIN = "PopUpFortune_Spin";
    // The wheel popup has two sets of texts: showing it is "PopUpFortune_Show" in the set above
    // and "db_pp_show" in this one. A change to one set does not carry over to the other.
    static constexpr auto POPUP_FORTUNE_SHOW_MOBILE = "db_pp_show";
    static constexpr auto POPUP_FORTUNE_CLICK_MOBILE = "db_pp_click";
    static constexpr auto POPUP_FORTUNE_SPIN_MOBILE = "db_pp_spin";
    static constexpr auto POPUP_OFFER_SHOW = "PopUpOffer_Show";
    static constexpr auto POPUP_OFFER_CLICK = "PopUpOffer_Click";
    static constexpr auto POPUP_OFFER_BUY = "PopUpOffer_Buy";
    static constexpr auto POPUP_PROMOTION = "More_games_pp";
    // The info dialog is kept apart from the dialog of NO_ADS_DIALOG_SHOW: "noads_pp_show" here,
    // "noAdsShow" there.
    static constexpr auto NO_ADS_INFO_DIALOG_SHOW = "noads_pp_show";
    static constexpr auto NO_ADS_INFO_DIALOG_CLOSE = "noads_pp_close";
    static constexpr auto NO_ADS_INFO_DIALOG_CLICK = "noads_pp_click";
    static constexpr auto POPUP_NOTIF_CUSTOM_SHOW = "Notifrequest_custom_show";
    static constexpr auto POPUP_NOTIF_CUSTOM_CLICK = "Notifrequest_custom_click";
    static constexpr auto POPUP_NOTIF_NATIVE_SHOW = "Notifrequest_native_show";
    static constexpr auto POPUP_NOTIF_NATIVE_CLICK = "Notifrequest_native_click";
    static constexpr auto RATE_US = "rateUs";

    // Funnels, build and notifications
    static constexpr auto LOADING_FUNNEL = "loadingFunnel";
    static constexpr auto START_FUNNEL = "startFunnel";
    // Carries both the version number and the version label, under separate keys.
    static constexpr auto BUILD_NUMBER = "BuildNumber";
    static constexpr auto LOCAL_NOTIFICATION = "localNotification";
    static constexpr auto REMOTE_NOTIFICATION = "remoteNotification";
    static constexpr auto UNLIM_LIVES_ENABLED = "unlimLivesEnabled";

    // Currencies, farm and boosters
    static constexpr auto COINS_MISMATCH = "coinsMismatch";
    static constexpr auto COINS_GET = "coinsGet";
    static constexpr auto COINS_SPEND = "coinsSpend";
    static constexpr auto SOFT_CURRENCY_GET = "softCurrencyGet";
    static constexpr auto SOFT_CURRENCY_SPEND = "softCurrencySpend";
    static constexpr auto META_FARM_ENTER = "metaFarmEnter";
    static constexpr auto META_FARM_LEAVE = "metaFarmLeave";
    static constexpr auto BOOSTER_GET = "boosterGet";
    static constexpr auto BOOSTER_SPENT = "boosterSpent";
    // The text speaks of a popup being shown, not of the shortage itself.
    static constexpr auto NOT_ENOUGH_COINS = "noCoinsPopUpShow";

    // Bonus level
    static constexpr auto PLAY_BONUS_LEVEL = "playBonusLevel";
    static constexpr auto WIN_BONUS_LEVEL = "winBonusLevel";
    static constexpr auto LOOSE_BONUS_LEVEL = "looseBonusLevel";
    static constexpr auto BONUS_LEVEL_PP_SHOW = "bonusLevelPpShow";
    static constexpr auto BONUS_LEVEL_LOBBY_CLICK = "bonusLevelLobbyClick";

    // Entry funnel, realm and device
    static constexpr auto ENTRY_FUNNEL = "entryFunnel";
    static constexpr auto CHANGE_REALM = "changeRealm";
    // The text begins with "track", as does that of DRIVER_INFO, unlike the identifiers.
    static constexpr auto DEVICE_ORIENTATION = "trackOrientation";
    static constexpr auto NOTIFICATIONS_RESTRICTION = "notificationsRestriction";

    // Store purchase process
    static constexpr auto PURCHASE_PROCESS_START = "purchaseProcessStart";
    static constexpr auto PURCHASE_PROCESS_SUCCESS = "purchaseProcessSuccess";
    static constexpr auto PURCHASE_PROCESS_FAILED = "purchaseProcessFailed";
    static constexpr auto PURCHASE_PROCESS_CANCELLED = "purchaseProcessCancelled";

    // Other
    static constexpr auto USER_GROUP = "Set";
    static constexpr auto DRIVER_INFO = "trackDriverInfo";
    static constexpr auto DELAYED_PURCHASE_SHOW = "delayedPurchaseShow";
    // Entering and leaving are two events, so the direction is in the name and the data holds only
    // the level.
    static constexpr auto TOGGLE_FULLSCREEN_ON = "FS_enter";
    static constexpr auto TOGGLE_FULLSCREEN_OFF = "FS_exit";
    static constexpr auto MATCH = "match";
    // The texts say "Puzzle" where the identifiers say JIGSAW.
    static constexpr auto WIN_JIGSAW = "winPuzzleLevel";
    static constexpr auto EXIT_JIGSAW = "exitPuzzleLevel";
    static constexpr auto QUEST_DIALOG_OPEN = "questOpen";
    static constexpr auto QUEST_COMPLETED = "questCompleted";
    static constexpr auto BANK_OPEN = "bankOpen";
    // Shared by three load times, which differ only in the key of their data.
    static constexpr auto TIME_LOAD = "TimeLoad";
};

} // namespace skyrowan
