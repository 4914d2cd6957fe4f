/*
 * Groups the texts that tracking records carry as reasons, places, steps and answers, so that
 * callers name a constant instead of typing the text. Each group is an empty struct of
 * compile-time constants, reached either by its type or through the accessors at the end, and
 * nothing here holds state. Some names differ from their texts, and the same text occurs in more
 * than one group, so a text tells its meaning only together with the field that carries it. A
 * changed text counts as a new value for whoever reads the records, while a changed constant name
 * touches the code alone.
 */
#pragma once

namespace skyrowan {

/// The fixed values of tracking records, by group; they reach the services as they are spelt here.
struct Variables {
    /// Why a level was lost.
    struct Loose {
        // `auto` makes this a `const char*`, as it does for the other constants below. Compare it
        // with a `std::string` or a `std::string_view`, since `==` between two such pointers
        // compares addresses and not letters.
        static constexpr auto NO_MOVES = "noMoves";
        static constexpr auto BOMB = "timeBombBlowed";
        static constexpr auto NO_STARS = "noStars";
        // The spelling is part of the value: a reader that groups by "noIngradients" would take
        // any other spelling for a different reason.
        static constexpr auto NO_INGRADIENTS = "noIngradients";
        static constexpr auto NO_GLASSES = "noGlasses";
        static constexpr auto EXIT = "exit";
        static constexpr auto LOOSE_UNKNOWN = "unknownLoose";
    };

    /// Where a dialog, a bank or an action was opened from.
    struct Place {
        static constexpr auto MAP = "map";
        static constexpr auto IN_GAME = "inGame";
        static constexpr auto PRE_GAME_WINDOW = "preGameWindow";
        static constexpr auto PRE_LOOSE_WINDOW = "preLooseWindow";
        static constexpr auto LEVEL_START = "levelStart";
        static constexpr auto LOOSE_LEVEL_WINDOW = "looseLevelWindow";
        static constexpr auto SHOP = "shop";
        static constexpr auto BANK = "bank";
        static constexpr auto OFFER_WINDOW = "offerWindow";
        // The constant ends in a plural, the text in the singular "inviteFriendsWindow"; the next
        // one differs in the same way.
        static constexpr auto INVITE_FRIENDS_WINDOWS = "inviteFriendsWindow";
        static constexpr auto EXTRA_EPISODE_INVITE_WINDOWS = "extraEpisodeInviteWindow";
        static constexpr auto EXTRA_EPISODE_BUTTON = "extraEpisodeButton";
        static constexpr auto EXTRA_EPISODE_START_GAME = "extraEpisodeStartGame";
        static constexpr auto SOFT_CURRENCY_INFO_DIALOG = "softCurrencyInfoDialog";
        static constexpr auto UNLIM_LIVES = "unlimLives";
        static constexpr auto PRELOADER = "preloader";
        static constexpr auto SETTINGS = "settings";
        static constexpr auto POPUP = "popup";
        static constexpr auto MAIL = "mail";
        // The text is the short "lives", which `PurchaseType::LIVES` and `Viral::LIVES` also use;
        // only the field it stands in tells a place from a purchase.
        static constexpr auto NO_LIVES_WINDOW = "lives";
        static constexpr auto UNLOCK_WINDOW = "unlock";
        static constexpr auto FORTUNE_WINDOW = "fortune";
        static constexpr auto ING_BOOSTS = "ingBoosts";
        static constexpr auto PRE_BOOST = "preBoosts";
        static constexpr auto EXTRA_MOVES_BUTTON = "extraMoves";
        static constexpr auto WIN_GUARANTEE_BUTTON = "winGuarantee";
        // These texts mix small and capital first letters, as in "map" and "EnterGame", and a
        // comparison of strings heeds the case.
        static constexpr auto ENTER_GAME = "EnterGame";
        static constexpr auto LEVEL_COMPLETE = "LevelComplete";
        static constexpr auto DAILY_BUTTON = "DailyButton";
        static constexpr auto GIFT_WINDOW = "gift";
        static constexpr auto BONUS_LVEL_START_WINDOW = "blStart";
        static constexpr auto BOSS_LEVEL_START_WINDOW = "bossLevelStart";
        static constexpr auto DISABLE_ADS = "disableAds";
        static constexpr auto REWARDED_ADS = "rewardedAds";
        static constexpr auto REFILL_ADS = "refillAds";
        static constexpr auto SOFT_CURRENCY_BANK = "scBank";
    };

    /// The kinds of posts to the social network.
    struct Post {
        static constexpr auto BEAT_FRIEND = "beatFriend";
        // Spelt like `Reasons::BUY_BOOSTER`: here a kind of post, there a cause of spending.
        static constexpr auto BUY_BOOSTER = "buyBooster";
        static constexpr auto COMBINE_PILLOW = "combinePillow";
        static constexpr auto COMPLETE_LEVEL = "completeLevel";
        static constexpr auto COMPLETE_EPISODE = "completeEpisode";
        static constexpr auto DAILY_BONUS = "dailyBonus";
        static constexpr auto NEED_HELP = "needHelp";
        static constexpr auto OVERTOOK_FRIEND = "overtookFriend";
        static constexpr auto SET_ANIMAL = "setAnimal";
        static constexpr auto UNLOCKED_BOOSTER = "unlockedBooster";
    };

    /// Goods that have no item id.
    struct Items {
        static constexpr auto LIVES_FULL = "livesFull";
    };

    /// How grave an error is.
    struct Errors {
        static constexpr auto UNKNOWN = "unknown";
        static constexpr auto ERROR = "error";
        static constexpr auto WARNING = "warning";
    };

    /// The steps of the first launch, in their order.
    struct LoadingSteps {
        // The leading number shows the step's place, since the names alone give no order. Sorted
        // as text the order breaks: "10_levelloadingfinish" comes before "1_lumenfold", because
        // the digit 0 sorts before the underscore.
        static constexpr auto LUMEN_FOLD = "1_lumenfold";
        static constexpr auto LOADER_0 = "2_loader0";
        static constexpr auto LOADER_25 = "3_loader25";
        static constexpr auto LOADER_50 = "4_loader50";
        static constexpr auto LOADER_75 = "5_loader75";
        static constexpr auto LOADER_100 = "6_loader100";
        static constexpr auto COMIX_START = "7_comixstart";
        static constexpr auto COMIX_FINISH = "8_comixfinish";
        static constexpr auto LEVEL_LOADING_START = "9_levelloadingstart";
        static constexpr auto LEVEL_LOADING_FINISH = "10_levelloadingfinish";
        // An alias of the last step. It repeats the text of `LEVEL_LOADING_FINISH`, so both lines
        // must change together when a step is added at the end. `MobileTrack::sendLoadingStep`
        // sends a given text once, so the alias adds no second record.
        static constexpr auto LAST_FUNNEL_EVENT = "10_levelloadingfinish";
    };

    /// Milestones of the first levels.
    struct StartFunnelSteps {
        // The constant says helper, the text says dragon; `HELPER_UNFREEZE_TUTORIAL` differs
        // likewise.
        static constexpr auto ORANGE_HELPER_TAP = "orangeDragonTap";
        static constexpr auto START_BALANCE_SPIN = "startBalance";
        static constexpr auto START_BALANCE_GET = "startBalanceGet";
        static constexpr auto LIKE_US_SHOW = "likeUs";
        static constexpr auto OPTIONAL_LEVEL_TUTORIAL_TAP = "fireClick";
        static constexpr auto HELPER_UNFREEZE_TUTORIAL = "dragonUnfreezed";
    };

    /// The answers to the rate-us dialog.
    struct RateUs {
        static constexpr auto RATE = "rate";
        static constexpr auto LATER = "later";
        static constexpr auto NEVER = "never";
        static constexpr auto CLOSE = "close";
    };

    /// The answers to the request for notifications.
    struct PushRequest {
        static constexpr auto ACCEPT_NOFIFICATIONS = "accept";
        static constexpr auto DISMISS_NOFIFICATIONS = "dismiss";
    };

    /// What was bought for coins.
    struct PurchaseType {
        static constexpr auto BOOSTERS = "boosters";
        static constexpr auto LIVES = "lives";
        static constexpr auto UNLOCKS = "unlocks";
    };

    /// What the player did with a dialog.
    struct PopupActions {
        static constexpr auto SHOW = "show";
        // Also the text of `RateUs::CLOSE`, so the text alone does not tell which dialog was
        // closed.
        static constexpr auto CLOSE = "close";
        static constexpr auto OK = "ok";
        static constexpr auto CLICK = "click";
        static constexpr auto SKIP = "skip";
        static constexpr auto INSTALL = "installButtonClick";
    };

    /// Why coins, soft currency or boosters moved.
    struct Reasons {
        // The texts say `db` where the constants say daily bonus, and `bl` where they say bonus
        // level.
        static constexpr auto DAILY_BONUS_START_BALANCE = "dbStartBalance";
        static constexpr auto REWARD_BOX = "rewardBox";
        static constexpr auto PAYMENT = "payment";
        static constexpr auto OFFER = "offer";
        static constexpr auto BUY_BOOSTER = "buyBooster";
        static constexpr auto BUY_LIVES = "buyLives";
        static constexpr auto BUY_UNLIM_LIVES = "buyUnlimLives";
        static constexpr auto BUY_UNLOCK = "buyUnlock";
        static constexpr auto BUY_MOVES = "buyMoves";
        static constexpr auto BUY_SKIP_JIGSAW = "buySkipJigsaw";
        static constexpr auto BUY_WIN_GUARANTEE = "buyWinGuarantee";
        static constexpr auto DAILY_BONUS_PAYED = "dbPayed";
        static constexpr auto AD_REWARD = "adReward";
        static constexpr auto BONUS_LEVEL_RATE = "blRate";
        static constexpr auto BUY_TIME_BONUS = "buyTimeBonus";
        static constexpr auto BUY_DAILY_BONUS = "buyDB";
        static constexpr auto EXCHANGE = "exchange";
        static constexpr auto BUY_BOSS_EASING = "buyBossEasing";
        static constexpr auto DISABLE_ADS = "disableAds";
        static constexpr auto BOOSTER_TUTORIAL = "tutorialBooster";
        static constexpr auto EXTRA_EPISODE_PRIZE = "extraEpisodePrize";
        static constexpr auto TIME_BONUS_FREE = "timeBonusFree";
        static constexpr auto TIME_BONUS_PAYED = "timeBonusPayed";
        static constexpr auto DAILY_BONUS_FREE = "dbFree";
    };

    /// What friends are asked for.
    struct Viral {
        static constexpr auto UNLOCK = "unlock";
        static constexpr auto LIVES = "lives";
        static constexpr auto INVITE = "invite";
    };

    // An empty object is enough, because static members can be reached through an instance:
    // `Variables().loose().EXIT` gives "exit". The object is made anew for each call and carries
    // no data, and the methods below work in the same way.
    Loose loose() const { return {}; }
    Place place() const { return {}; }
    Post post() const { return {}; }
    Items items() const { return {}; }
    Errors errors() const { return {}; }
    LoadingSteps loading() const { return {}; }
    StartFunnelSteps startFunnelSteps() const { return {}; }
    RateUs rateUs() const { return {}; }
    PushRequest pushRequest() const { return {}; }
    PurchaseType purchaseType() const { return {}; }
    PopupActions popupActions() const { return {}; }
    Reasons reasons() const { return {}; }
    Viral viral() const { return {}; }
};

} // namespace skyrowan
