/*
 * Console commands that trigger purchases, ads, notifications, social posts and tracking events by
 * hand. Many handlers read a number from the first word and map it to a prepared call, with later
 * words as its arguments. The payment commands share state: debugPurchase changes both the last
 * payment date and the purchase records, paymode changes the date alone, and paymentGroup prints a
 * report of them. The handlers keep no state of their own and fetch the services anew on each
 * call. registerStoreCommands makes them available under their typed names.
 */
#include "engine/host/Host.h"
#include "engine/time/Chance.h"
#include "foundation/time/ISODateUtil.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdPartners.h"
#include "game/ads/OneSignalManager.h"
#include "game/ads/PromotionManager.h"
#include "game/ads/PushNotificationsManager.h"
#include "game/ads/RMModule.h"
#include "game/ads/partners/LocalAdPartner.h"
#include "game/console/ConsoleWrapper.h"
#include "game/console/DebugHelper.h"
#include "game/console/commands/ConsoleCommands.h"
#include "game/console/commands/ConsoleWords.h"
#include "game/player/LevelHelper.h"
#include "game/player/PlayerStatData.h"
#include "game/player/contracts/PaymentRecord.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shop/PaymentGroupsManager.h"
#include "game/social/SocialController.h"
#include "game/tracking/FBAppEventTrackAdapter.h"
#include "game/tracking/Remarketing.h"
#include "game/tracking/TessaryManager.h"
#include "game/tracking/TrackMapping.h"

#include "game/ads/Ads.h"
#include "game/player/Histories.h"
#include "game/player/PlayerStats.h"
#include "game/session/ServerClock.h"
#include "game/shop/Billing.h"

#include <algorithm>

namespace skyrowan::console {
namespace {

using Parameter = ConsoleWrapper::Parameter;

constexpr double DAY_SECONDS = 86400;
// Written as the last payment date by "paymode 1"; "paymode 0" writes 0 in its place.
constexpr double PAY_USER_DATE = 777;
constexpr int DEFAULT_PUSH_SECONDS = 20;
// The highest notification id that push can draw, itself included.
constexpr int MOST_PUSH_ID = 999'998;
constexpr int TEST_EVENT_LEVEL = 11;
constexpr unsigned TEST_EVENT_BOOSTER = 5;

// Indexed by the last digit of the argument of ad, minus one. That command checks for 1 to 5 in
// plain numbers, so a new entry needs the check changed as well.
constexpr const char* AD_LOCATIONS[] = {"enter_game", "no_lives", "level_failed", "bank_close", "level_completed"};

// Without a word nothing happens, so no purchase is started with a blank product.
void buy(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (words.present()) {
        context().get<Billing>().makePurchase(words.text(0));
    }
}

void restore(const Parameter&) {
    context().get<Billing>().restorePurchases();
}

// Scans the billing configuration for an exact match of the product id. With an empty
// configuration the answer is false, and debugPurchase then accepts no product.
bool isProductOfGroup(const std::string& productId) {
    const auto& products = context().get<Billing>().biilingProductsConfig();
    return std::ranges::any_of(products,
                               [&](const Value& product) { return product["productId"].toString() == productId; });
}

std::string isoDate(double seconds) {
    return ISODateUtil::secondsToISODate(seconds);
}

// Prints the date and the total, then the dated history sorted by time. If there is no dated
// history, it lists the counts per product. Without player stats the report ends after the history
// heading.
void printPaymentReport() {
    ConsoleWrapper::print("Last payment date: " + isoDate(ApplicationDataManager::lastPaymentDate()));
    ConsoleWrapper::print(fmt::format("Total payment: ${}", context().get<Billing>().getOverallPayment()));
    ConsoleWrapper::print("Payment history:");
    const Ref<PlayerStatData> stats = context().get<PlayerStats>().getPlayerStatsData();
    if (!stats) {
        return;
    }
    // The sort works on a copy of the list, so the stored order stays as it is. Being stable, it
    // leaves payments with equal timestamps in their stored order.
    std::vector<Ref<PaymentRecord>> history = stats->paymentHistory;
    if (!history.empty()) {
        std::ranges::stable_sort(history, [](const auto& a, const auto& b) { return a->timestamp < b->timestamp; });
        for (std::size_t i = 0; i < history.size(); ++i) {
            ConsoleWrapper::print(
                fmt::format("\t\t{}.\t{} {}", i + 1, isoDate(history[i]->timestamp), history[i]->packId));
        }
        return;
    }
    // Reached when the history is empty: the counts carry no dates, so a product bought three
    // times shows as one line ending in "(3)".
    for (const auto& [product, count] : stats->boughtCurrencyItemsCount) {
        ConsoleWrapper::print(fmt::format("\t\t{} ({})", product, count));
    }
}

// Has three uses: no product or "null" prints the report, a known product id records a purchase,
// and "clear" wipes the records. The product check comes before "clear", so a product with that id
// would be bought, not wiped.
void debugPurchase(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    const std::string& product = words.text(0);
    if (product.empty() || product == "null") {
        printPaymentReport();
        return;
    }
    if (isProductOfGroup(product)) {
        // The second word shifts the payment by whole days from the server's time: 2 dates it
        // 172800 seconds ahead. The same moment goes into the bought items and into the last
        // payment date, which keeps the two in step.
        const double paidAt = context().get<ServerClock>().seconds() + words.wholeNumber(1) * DAY_SECONDS;
        context().get<Billing>().updateBoughtItemsCount(product, paidAt);
        ApplicationDataManager::setLastPaymentDate(paidAt);
        ConsoleWrapper::print("Last payment date was set to " + isoDate(paidAt));
        ConsoleWrapper::print(fmt::format("Total payment: ${}", context().get<Billing>().getOverallPayment()));
        // Sent after the writes, so a listener that reads the payment state finds the new purchase
        // in it.
        context().bus().dispatch(GameEvents::IAP_ITEM_PURCHASED, Value::map({{"productId", product}}));
    } else if (product == "clear") {
        ApplicationDataManager::setLastPaymentDate(0);
        // The date above is reset even when there are no stats. The counts and the history are
        // both cleared, because the report falls back to the counts once the history is empty, and
        // the save then stores the result.
        if (const Ref<PlayerStatData> stats = context().get<PlayerStats>().getPlayerStatsData()) {
            stats->boughtCurrencyItemsCount.clear();
            stats->paymentHistory.clear();
            context().get<PlayerStats>().savePlayerStatsData(stats.get());
        }
        ConsoleWrapper::print("Last payment date was set to 0.");
        ConsoleWrapper::print("Payment history removed.");
        // The same event as for a purchase, but with an empty map: listeners must cope with a
        // missing productId.
        context().bus().dispatch(GameEvents::IAP_ITEM_PURCHASED, Value::map());
    } else {
        ConsoleWrapper::print("Invalid productId");
    }
}

void shiftInstallDateReport() {
    // Goes through the console by name and without an argument, so it depends on a command being
    // registered as shiftInstallDate.
    ConsoleWrapper::runCommand("/shiftInstallDate");
}

// Prints the group, the install date report and the payment report in turn. The empty parameter
// sends debugPurchase into its reporting branch, so no purchase is recorded.
void paymentGroup(const Parameter&) {
    ConsoleWrapper::print("paymentGroupId = " + context().one<PaymentGroupsManager>().currentGroupId());
    shiftInstallDateReport();
    debugPurchase({});
}

void logPayMode() {
    Log::log(context().get<Billing>().isMobilePayUser() ? "Current user: Pay user mode"
                                                        : "Current user: Free user mode");
}

// Without a word it logs the usage and the current mode; a first word that is no bit logs the mode
// alone. A valid bit rewrites the last payment date and leaves the purchase records untouched.
void paymode(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (!words.present()) {
        Log::log("0 - free mode, 1 - pay mode");
        logPayMode();
    } else if (const auto pays = words.bit(0)) {
        ApplicationDataManager::setLastPaymentDate(*pays ? PAY_USER_DATE : 0);
        Log::log(*pays ? "User paymode changed to Pay user mode" : "User paymode changed to Free user mode");
    } else {
        logPayMode();
    }
}

// Reads the number as two digits, partner and place: 23 is partner 2 and place 3, which shows
// "level_failed" through Applovin, and 3 alone shows the same place with no partner named. Numbers
// that fit neither form, such as 7 or 45, and plain words go on as the location itself, taken from
// the whole text.
void ad(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    const int choice = words.wholeNumber(0);
    const int place = choice % 10;
    const int partner = choice / 10;
    if (place >= 1 && place <= 5 && partner <= 3 && choice > 0) {
        const std::string location = AD_LOCATIONS[place - 1];
        // The first entry is a filler, so that the partner digit can serve as the index unchanged;
        // partner 0 takes the call without a key and does not read it.
        constexpr const char* KEYS[] = {"", ChartboostPartner::PARTNER_KEY, ApplovinPartner::PARTNER_KEY,
                                        VunglePartner::PARTNER_KEY};
        if (partner == 0) {
            context().get<Ads>().showInterstitial(location);
        } else {
            context().get<Ads>().showInterstitial(location, KEYS[partner]);
        }
    } else if (choice == 6) {
        context().get<Ads>().showInterstitial("");
    } else {
        context().get<Ads>().showInterstitial(words.whole());
    }
}

void adv(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    const auto byPartner = [](const std::string& location, const char* key) {
        context().get<Ads>().showRewardVideoByPartnerKey(location, key);
    };
    // The text counts as a number when it holds digits alone, so "2x" is not mistaken for 2. Other
    // text, or no word, becomes -1 and takes the default branch, where the whole text is the
    // location for Chartboost. Numbers without a case, such as 3, end there too.
    switch (words.present() && words.text(0).find_first_not_of("0123456789") == std::string::npos ? words.wholeNumber(0)
                                                                                                  : -1) {
    case 1:
        byPartner("enter_game", ChartboostPartner::PARTNER_KEY);
        break;
    case 2:
        byPartner("no_lives", ApplovinPartner::PARTNER_KEY);
        break;
    case 4:
        byPartner("bank", AdColonyPartner::PARTNER_KEY);
        break;
    case 5:
        byPartner("bank", VunglePartner::PARTNER_KEY);
        break;
    case 7:
        byPartner("unlock", VunglePartner::PARTNER_KEY);
        break;
    case 11:
        // Asks by event type and names no partner. The first callback also runs when the video
        // brings no reward, as its flag tells; the second logs a failure.
        context().get<Ads>().showRewardVideoByEventType(
            "bank", callback([](bool granted) { Log::log(granted ? "SUCCESS" : "Reward is not granted"); }),
            callback([] { Log::log("FAILED"); }));
        break;
    default:
        byPartner(words.whole(), ChartboostPartner::PARTNER_KEY);
        break;
    }
}

/// Switches the ads to the game's own network, scripted to an answer, or back to the shipped rules with "off".
void adsLocal(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    const std::string choice = words.present() ? words.text(0) : "fill";
    // "off" is the one word let through without an answer. Other unknown words print the usage and
    // leave the ads as they are.
    const std::optional<LocalAdPartner::Answer> answer = LocalAdPartner::parseAnswer(choice);
    if (!answer && choice != "off") {
        Log::log("adsLocal {fill|nofill|fail|decline|off}");
        return;
    }
    // The switch and the scripted answer are set before reset() and setup(), so that the ads are
    // rebuilt under the new choice. With "off" the variant is turned off and the script returns to
    // Fill.
    AdManager::setVariantOn(answer.has_value());
    LocalAdPartner::script(answer.value_or(LocalAdPartner::Answer::Fill));
    context().get<Ads>().reset();
    context().get<Ads>().setup(
        UserAdMetaInfo{context().get<Histories>().getUserLul(), context().get<Billing>().isMobilePayUser()});
    context().get<Ads>().onMainUserInfoLoaded();
    Log::log(answer ? "Ads come from the game's own network, which answers " + choice : "Ads are as shipped");
}

// "all" schedules what the game would set up on exit. Otherwise the first word is the message and
// the second the delay in seconds, 20 if left out.
void push(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (words.text(0) == "all") {
        PushNotificationsManager::setupNotificationsOnExit();
        return;
    }
    const std::string message = words.text(0).empty() ? "No message" : words.text(0);
    const int seconds = words.has(1) ? words.wholeNumber(1) : DEFAULT_PUSH_SECONDS;
    // The factor is one above the highest id because the cast drops the fraction: a draw of 0.5
    // gives 499999, and draws below 1 stay within 999998.
    const int id = static_cast<int>(Chance::random() * (MOST_PUSH_ID + 1));
    PushNotificationsManager::scheduleNotification(message, seconds, 1, "", 0, id);
}

void dog(const Parameter&) {
    PushNotificationsManager::showAskPermissionsDialog();
}

void tag(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    // A tag needs both a name and a value; with fewer words the command does nothing.
    if (words.size() >= 2) {
        OneSignalManager::setTestTag(words.text(0), words.text(1));
    }
}

// The first word picks the post and the following ones fill its arguments in order: "post 1 12 3
// 5000" passes 12, 3 and 5000 to sendLevelComplete. Numbers without a case send nothing.
void post(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    switch (words.wholeNumber(0)) {
    case 1:
        SocialController::sendLevelComplete(words.wholeNumber(1), words.wholeNumber(2), words.wholeNumber(3), "");
        break;
    case 2:
        SocialController::sendNewRecord(words.wholeNumber(1));
        break;
    case 3:
        SocialController::sendDailyBonus();
        break;
    case 4:
        SocialController::sendFriendPassed(words.text(1), words.wholeNumber(2), "");
        break;
    case 5:
        SocialController::sendFriendBeaten(words.text(1), words.wholeNumber(2), words.wholeNumber(3), "");
        break;
    case 6:
        SocialController::sendEpisodeFinished(words.wholeNumber(1));
        break;
    case 7:
        SocialController::sendBoosterUnlocked(words.text(1));
        break;
    case 8:
        SocialController::sendBoosterOffer(words.text(1));
        break;
    case 9:
        SocialController::sendBestPlayer();
        break;
    case 10:
        SocialController::sendBossBeaten(words.wholeNumber(1));
        break;
    default:
        break;
    }
}

void like(const Parameter&) {
    SocialController::showLikeUsDialog();
}

void fbe(const Parameter& parameter) {
    // The events carry a fixed test level, turned into the unique id for the current realm, so the
    // same command reports another level id after a change of realm.
    const int level = LevelHelper::getUniqueLevelId(TEST_EVENT_LEVEL, context().flags().realm);
    switch (ConsoleWords(parameter).wholeNumber(0)) {
    case 0:
        FBAppEventTrackAdapter::trackLevelAchieved(level);
        break;
    case 1:
        FBAppEventTrackAdapter::trackGameShopPurchase(level, FBAppEventTrackAdapter::PURCHACE_LIFE, 10);
        break;
    case 2:
        FBAppEventTrackAdapter::trackGameShopPurchase(
            level, fmt::format("booster_{}_3", context().one<TrackMapping>().getBoosters(TEST_EVENT_BOOSTER)), 25);
        break;
    case 3:
        FBAppEventTrackAdapter::trackFortuneSpin(level, 10);
        break;
    case 4:
        FBAppEventTrackAdapter::trackPaymentMarker(9.99);
        break;
    case 5:
        FBAppEventTrackAdapter::trackTest();
        break;
    default:
        break;
    }
}

// Traces the first word before it is interpreted, so a number without a case still leaves a trace.
// Cases 1 to 5 act on the tracker, with fixed sample values where arguments are needed; 6 just
// logs its printed state.
void corvane(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    Host::trace(words.text(0));
    Remarketing& tracker = context().get<Remarketing>();
    switch (words.wholeNumber(0)) {
    case 1:
        tracker.sendFBLogin("testUserLogin");
        break;
    case 2:
        tracker.sendInstall();
        break;
    case 3:
        tracker.sendEnterGame();
        break;
    case 4:
        tracker.sendOrder("1", "2", "3", "3", 4, "5", "6", 7);
        break;
    case 5:
        tracker.refreshSendNotifications();
        break;
    case 6:
        Log::log(tracker.print());
        break;
    default:
        break;
    }
}

// Sets the source when a word is given and otherwise logs the current one, with blank text if none
// is set.
void its(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (words.has(0)) {
        DebugHelper::setInstallTrafficSource(words.text(0));
    } else {
        Log::log("install traffic source is", DebugHelper::installTrafficSource().value_or(""));
    }
}

void rad(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    constexpr const char* EVENTS[] = {"enter_game", "no_lives", "level_failed"};
    // A single character alone is read as a number: "2" sends "no_lives", while "12" is sent as an
    // event name of its own, as is a single character outside 1 to 3.
    const int choice = words.text(0).size() == 1 ? words.wholeNumber(0) : 0;
    RMModule::sendEvent(choice >= 1 && choice <= 3 ? EVENTS[choice - 1] : words.text(0));
}

// The numbering differs from that of rad: here 2 is the failed level and 3 is running out of
// lives.
void promo(const Parameter& parameter) {
    PromotionManager& promotions = context().one<PromotionManager>();
    switch (ConsoleWords(parameter).wholeNumber(0)) {
    case 1:
        promotions.onEnterGame();
        break;
    case 2:
        promotions.onLevelFaied();
        break;
    case 3:
        promotions.onNoLives();
        break;
    default:
        break;
    }
}

} // namespace

// The handlers above are local to this namespace, so a new one needs a line here to be callable.
// The optional third argument is a description of the command.
void registerStoreCommands() {
    ConsoleWrapper::addCommand("buy", buy);
    ConsoleWrapper::addCommand("restore", restore);
    ConsoleWrapper::addCommand("debugPurchase", debugPurchase);
    ConsoleWrapper::addCommand("paymentGroup", paymentGroup);
    ConsoleWrapper::addCommand("paymode", paymode);
    ConsoleWrapper::addCommand("ad", ad);
    ConsoleWrapper::addCommand("adv", adv);
    ConsoleWrapper::addCommand("adsLocal", adsLocal);
    ConsoleWrapper::addCommand("push", push);
    ConsoleWrapper::addCommand("dog", dog);
    ConsoleWrapper::addCommand("tag", tag);
    ConsoleWrapper::addCommand("post", post);
    ConsoleWrapper::addCommand("like", like);
    ConsoleWrapper::addCommand("fbe", fbe);
    ConsoleWrapper::addCommand("corvane", corvane);
    ConsoleWrapper::addCommand("its", its);
    ConsoleWrapper::addCommand("rad", rad);
    ConsoleWrapper::addCommand("promo", promo, "1-enter_game 2-level_feiled 3-no_lives");
}

} // namespace skyrowan::console
