/*
 * Console commands that change the player's purse, items, helpers, tutorial, daily bonus and
 * stored application data. Each handler wraps its parameter in ConsoleWords where it needs words,
 * checks them, and hands the change to the manager that owns the data, mostly found through the
 * session context. Coin changes go first through the Ledger and then to the Server, whose reply is
 * applied to the user. Handlers with a missing word mostly return in silence. Names become usable
 * once registerPlayerCommands has run.
 */
#include "engine/core/Numbers.h"
#include "engine/time/SystemTime.h"
#include "foundation/time/ISODateUtil.h"
#include "game/console/ConsoleWrapper.h"
#include "game/console/commands/ConsoleCommands.h"
#include "game/console/commands/ConsoleWords.h"
#include "game/player/AppUserModel.h"
#include "game/player/DailyBonusManager.h"
#include "game/player/EpisodeRecords.h"
#include "game/player/Ledger.h"
#include "game/player/LivesAndDailyBonus.h"
#include "game/player/LoginsAndStartBalance.h"
#include "game/player/PlayerGoods.h"
#include "game/player/UserSkillManager.h"
#include "game/player/contracts/DailyBonusContract.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/exchange/CurrencyExchangeManager.h"
#include "game/player/save/GameSave.h"
#include "game/rewards/PrizeHelper.h"
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/rules/helpers/GameHelperActions.h"
#include "game/rules/helpers/GameHelperUpgradeManager.h"
#include "game/server/Server.h"
#include "game/server/SoftCurrencyManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/UserModel.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shell/storage/LocalStorage.h"
#include "game/tutorial/TutorialMobile.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace skyrowan::console {
namespace {

using Parameter = ConsoleWrapper::Parameter;

/// How the book names what the console grants and charges.
constexpr const char* CONSOLE_REASON = "debugConsole";
// In milliseconds: 90,000,000 is 25 hours, so a spin dated this far back lies more than a full day
// in the past.
constexpr Milliseconds START_BALANCE_SPIN_AGO = 90'000'000;
constexpr int DEFAULT_DRAWS = 100;
constexpr double DAY_SECONDS = 86400;

// Runs when the server answers a balance change. A reply that the user model refuses by a standard
// exception is logged and dropped here, so that it does not escape into the code that calls the
// callback.
void applyBalanceReply(const Value& reply) {
    try {
        Main::updateUser(reply);
    } catch (const std::exception&) {
        Log::log("invalid response data or user");
    }
}

// `balance` is the new total, `delta` the change that led to it. The book is settled before the
// server is told, and the reply comes later through applyBalanceReply.
void storeBalance(double balance, double delta) {
    context().get<Ledger>().settle(Ledger::COINS, balance, CONSOLE_REASON);
    context().get<Server>().updateBalance(balance, delta, callback(&applyBalanceReply));
}

/// The first word as a whole number from `lowest` to what play brings a purse to; nothing, and the refusal told, for
/// any other.
std::optional<double> amountOf(const ConsoleWords& words, double lowest) {
    // The bounds are cast because the parser works on 64-bit integers, while purses are kept as
    // doubles. Callers test the returned optional, so a refused word changes nothing.
    const auto amount = parseWholeNumber(words.text(0), static_cast<std::int64_t>(lowest),
                                         static_cast<std::int64_t>(GameContract::MOST_OF_PLAY));
    if (!amount) {
        ConsoleWrapper::logError(fmt::format("Refused: \"{}\" is no whole number from {} to {}.", words.text(0), lowest,
                                             GameContract::MOST_OF_PLAY));
        return std::nullopt;
    }
    return static_cast<double>(*amount);
}

// Adds to the balance, or takes from it with a negative number, where setCurrency below replaces
// it.
void setCoins(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (!words.present()) {
        return;
    }
    if (const auto delta = amountOf(words, -GameContract::MOST_OF_PLAY)) {
        // The sum is held between 0 and the most that play allows: with a balance of 50, "-80"
        // stores 0 and not -30.
        storeBalance(std::clamp(Main::userModel()->balance() + *delta, 0.0, GameContract::MOST_OF_PLAY), *delta);
    }
}

void setCurrency(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (!words.present()) {
        return;
    }
    // The lower bound is 0 here, since the word is the new total itself; no change is known, so
    // the delta sent is 0.
    if (const auto balance = amountOf(words, 0)) {
        storeBalance(*balance, 0);
    }
}

void earnSoftCurrency(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (!words.present()) {
        return;
    }
    if (const auto amount = amountOf(words, 0)) {
        context().one<SoftCurrencyManager>().earnSoftCurrency(*amount, "Lobby", CONSOLE_REASON);
    }
}

void spendSoftCurrency(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (!words.present()) {
        return;
    }
    if (const auto amount = amountOf(words, 0)) {
        context().one<SoftCurrencyManager>().spendSoftCurrency(*amount, "Lobby", CONSOLE_REASON, true);
    }
}

void exchangeHC(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (!words.present()) {
        return;
    }
    // The word goes on as typed, without a check here. The outcome is known only when one of the
    // two callbacks runs, and it is written to the log, not printed on the console.
    context().one<CurrencyExchangeManager>().exchange(words.text(0), callback([] { Log::log("exchangeHC success"); }),
                                                      callback([] { Log::log("exchangeHC failed"); }));
}

void chargeBooster(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    // Both words are needed; with fewer, nothing happens and nothing is told.
    if (words.size() >= 2) {
        Main::userModel()->chargeBooster(words.wholeNumber(0), words.wholeNumber(1), CONSOLE_REASON);
    }
}

/// Every unit of every item goes, through the book.
void resetBoosters(const Parameter&) {
    // The book takes one entry for each unit, not pairs of id and count: an item with id 7 and
    // value 3 adds 7, 7, 7.
    std::vector<int> units;
    const Ref<StartGameContract> save = context().get<GameSave>().startGameContract();
    // Without a save the loop runs over an empty list, and the book is asked to spend nothing.
    for (const Ref<ItemContract>& item : save ? *save->items : std::vector<Ref<ItemContract>>{}) {
        if (item) {
            // A negative value counts as none. Without the max, the cast to an unsigned size would
            // turn it into a huge count.
            units.insert(units.end(), static_cast<std::size_t>(std::max(0, item->value)), item->id);
        }
    }
    context().get<Ledger>().spendItems(units, CONSOLE_REASON);
    BoosterRegistry::updateUser();
}

// Prizes are gathered by addPrize first and granted together by chargePrizes. The addPrize command
// below stops after the first step.
void getPrize(const Parameter&) {
    PrizeHelper::addPrize("booster_120", 3);
    PrizeHelper::addPrize("gold", 10);
    PrizeHelper::chargePrizes();
}

void addPrize(const Parameter&) {
    PrizeHelper::addPrize("gold", 10);
}

void bonus(const Parameter&) {
    // A fresh record replaces the saved one, with the install date in seconds as its first visit.
    // The date of the ad bonus and the session's flag are kept apart from that record, so each is
    // cleared as well.
    const auto record = make<DailyBonusManager>();
    record->first_visit = static_cast<int>(ApplicationDataManager::installDate());
    LocalStorage::saveObject("DailyBonus", record);
    ApplicationDataManager::setAdDailyBonusUsedDate(0);
    context().flags().isFreeBonusUsed = false;
}

void resetStartBalance(const Parameter&) {
    // The last bonus is dated 25 hours back, the start balance is marked through its own record,
    // and the helper is reset last, when both are in place.
    context().get<LivesAndDailyBonus>().updateDailyBonus(SystemTime::now() - START_BALANCE_SPIN_AGO);
    context().get<LoginsAndStartBalance>().acceptStartBalance(true);
    context().one<DailyBonusHelper>().reset();
}

// Samples the daily bonus draw and logs how often each prize came up, as a check of the odds. The
// prizes drawn are counted here, not charged.
void dbRand(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    // A count that reads as 0 becomes 100; a negative one is kept, and the loop then draws
    // nothing.
    const int draws = words.wholeNumber(0) != 0 ? words.wholeNumber(0) : DEFAULT_DRAWS;
    // The presence of a second word is what counts, not its text: "/dbRand 500 x" makes 500 draws
    // that are not free spins.
    const bool isFreeSpin = !words.has(1);
    std::map<std::string, int> tally;
    for (int i = 0; i < draws; ++i) {
        if (const auto prize = context().one<DailyBonusHelper>().getRandomPrize(isFreeSpin)) {
            // Prizes alike in all four parts share a key. A draw that gives no prize is not
            // counted, so the counts can add up to less than the draws. The map is sorted, so the
            // log comes in key order.
            ++tally[fmt::format("{}_{}_{}_{}", prize->bonus, prize->type, prize->name, prize->count)];
        }
    }
    Log::log("DB rand");
    for (const auto& [key, count] : tally) {
        Log::log(fmt::format("[ {} ] = {}", key, count));
    }
}

void setHelperLevel(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    // One word is taken for a mistake and answered with the usage; no words at all return in
    // silence below.
    if (words.size() == 1) {
        ConsoleWrapper::print("Invalid params count. Must be like '/setHelperLevel %helperId% %helperItemLevel%'.");
        return;
    }
    if (words.size() < 2) {
        return;
    }
    const int helperId = words.wholeNumber(0);
    const int itemLevel = words.wholeNumber(1);
    ConsoleWrapper::print(context().get<PlayerGoods>().debugSetGameHelperItemLevel(helperId, itemLevel)
                              ? fmt::format("helperId={} helperItemLevel={}", helperId, itemLevel)
                              : "Helper with such id and level not found.");
}

void setHelperItemLevel(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (!words.present()) {
        return;
    }
    // No level is taken, in spite of the command's name: one upgrade is asked for the helper
    // given, and the result is printed when the callback runs.
    context().one<GameHelperUpgradeManager>().upgradeHelperItemOnce(
        words.wholeNumber(0), callback([](bool isSuccess) {
            ConsoleWrapper::print(fmt::format("setHelperItemLevel isSuccess {}", isSuccess));
        }));
}

void unlockHelper(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (words.present()) {
        context().get<PlayerGoods>().unlockGameHelper(words.wholeNumber(0));
    }
}

void chargeHelper(const Parameter& parameter) {
    if (parameter) {
        // The id travels as the text typed, unchecked. chargeAllHelpers turns its numbers into
        // text so that listeners get the same form from both commands.
        context().bus().dispatch(GameEvents::GAME_HELPER_UNLOKED, Value::map({{"id", *parameter}}));
    }
}

void chargeAllHelpers(const Parameter&) {
    // The list may be absent, as a null pointer; then no event is sent.
    if (const std::vector<int>* ids = GameHelperActions::enableHelperIds()) {
        for (const int id : *ids) {
            context().bus().dispatch(GameEvents::GAME_HELPER_UNLOKED, Value::map({{"id", std::to_string(id)}}));
        }
    }
}

void tutorialReset(const Parameter& parameter) {
    // The background realm goes first when one is set; otherwise the current realm's tutorial is
    // reset.
    const std::string realm =
        context().flags().realmBackground.empty() ? context().flags().realm : context().flags().realmBackground;
    AppUserModel& user = *Main::userModel();
    // Builds a string as long as the present one, one character repeated: a length of 4 gives
    // "1111" for the word "1", and "0000" for anything else or no word.
    const std::string progress(user.getTutorialByRealm(realm).size(),
                               ConsoleWords(parameter).text(0) == "1" ? '1' : '0');
    user.setTutorialByRealm(progress, realm);
    context().get<EpisodeRecords>().updateTutorial(progress, realm);
    // Comes last, after the user model and the episode records both hold the new progress.
    context().one<TutorialMobile>().initialize();
}

void tutorialState(const Parameter&) {
    ConsoleWrapper::print("Current tutorial state: " + Main::userModel()->tutorial());
}

void tutorialCheckProgress(const Parameter& parameter) {
    // Only the exact word "false" switches the check off; no word switches it on.
    const bool needed = ConsoleWords(parameter).text(0) != "false";
    TutorialMobile::setCheckLevelProgressNeeded(needed);
    ConsoleWrapper::print(fmt::format("Tutorial.checkLevelProgressNeeded == {}", needed));
}

void printUserData(const Parameter&) {
    ConsoleWrapper::print("User information:");
    ConsoleWrapper::print("ExternalID: " + Frame::userModel()->ExternalID);
}

void resetData(const Parameter& parameter) {
    // Only "app" picks the application's store; no word, or another one, resets the user's.
    // ApplicationDataManager is reset in both cases.
    const std::string store(ConsoleWords(parameter).text(0) == "app" ? LocalStorage::APPLICATION_LOCAL_STORAGE
                                                                     : LocalStorage::USER_LOCAL_STORAGE);
    LocalStorage::resetSO(store);
    ApplicationDataManager::reset();
    ConsoleWrapper::print(fmt::format("Storage '{}' has been reseted.", store));
}

std::string isoDateOf(double seconds) {
    return ISODateUtil::secondsToISODate(seconds);
}

/// The install date in seconds, shown, or moved by days, minutes and seconds; a first word with "-" moves it back.
void shiftInstallDate(const Parameter& parameter) {
    const double base = ApplicationDataManager::installDate();
    const ConsoleWords words(parameter);
    double shift = 0;
    if (words.present()) {
        // Signs are stripped from the three numbers, since one sign, taken from the first word,
        // serves for the whole shift. "-1 30 0" gives 86400 + 1800 = 88200, then -88200.
        const auto unsignedAt = [&words](std::size_t index) { return std::abs(words.wholeNumber(index)); };
        shift = unsignedAt(0) * DAY_SECONDS + unsignedAt(1) * 60.0 + unsignedAt(2);
        // Tested on the text and not on the number, because "-0" has lost its sign as a number:
        // "-0 30" still moves the date back by 1800 seconds.
        if (words.text(0).starts_with("-")) {
            shift = -shift;
        }
    }
    // No words, or words that add up to 0, show the date and write nothing.
    if (shift == 0) {
        ConsoleWrapper::print("Application installed at: " + isoDateOf(base));
        return;
    }
    LocalStorage::saveNumber("installDate", base + shift, LocalStorage::APPLICATION_LOCAL_STORAGE);
    ConsoleWrapper::print(
        fmt::format("App install date set to {} Old was {}", isoDateOf(base + shift), isoDateOf(base)));
}

void setAppId(const Parameter& parameter) {
    // Read before the new id is set, so that the log can show both.
    const std::string old = ApplicationDataManager::appId();
    const std::string id = ConsoleWords(parameter).text(0);
    ApplicationDataManager::setAppId(id);
    Log::log(fmt::format("ApplicationID: old={} new={}", old, id));
}

void userSkillGroup(const Parameter&) {
    Log::log("User skill", UserSkillManager::getUserSkillGroup("Lobby").value_or(""));
}

} // namespace

// Testers type these names, and setHelperLevel's usage message quotes its own; a renamed command
// needs its message changed too.
void registerPlayerCommands() {
    ConsoleWrapper::addCommand("setCoins", setCoins);
    ConsoleWrapper::addCommand("setCurrency", setCurrency);
    ConsoleWrapper::addCommand("earnSoftCurrency", earnSoftCurrency);
    ConsoleWrapper::addCommand("spendSoftCurrency", spendSoftCurrency);
    ConsoleWrapper::addCommand("exchangeHC", exchangeHC);
    ConsoleWrapper::addCommand("chargeBooster", chargeBooster);
    ConsoleWrapper::addCommand("resetBoosters", resetBoosters);
    ConsoleWrapper::addCommand("getPrize", getPrize);
    ConsoleWrapper::addCommand("addPrize", addPrize);
    ConsoleWrapper::addCommand("bonus", bonus);
    ConsoleWrapper::addCommand("resetStartBalance", resetStartBalance);
    ConsoleWrapper::addCommand("dbRand", dbRand);
    ConsoleWrapper::addCommand("setHelperLevel", setHelperLevel);
    ConsoleWrapper::addCommand("setHelperItemLevel", setHelperItemLevel);
    ConsoleWrapper::addCommand("unlockHelper", unlockHelper);
    ConsoleWrapper::addCommand("chargeHelper", chargeHelper,
                               "orange - 0\nred - 4\nblue - 5\npurple - 2\nyellow - 3\ngreen - 6");
    ConsoleWrapper::addCommand("chargeAllHelpers", chargeAllHelpers);
    ConsoleWrapper::addCommand("tutorialReset", tutorialReset);
    ConsoleWrapper::addCommand("tutorialState", tutorialState);
    ConsoleWrapper::addCommand("tutorialCheckProgress", tutorialCheckProgress);
    ConsoleWrapper::addCommand("printUserData", printUserData);
    ConsoleWrapper::addCommand("resetData", resetData);
    ConsoleWrapper::addCommand("shiftInstallDate", shiftInstallDate, "Params: days minutes seconds");
    ConsoleWrapper::addCommand("setAppId", setAppId);
    ConsoleWrapper::addCommand("userSkillGroup", userSkillGroup);
}

} // namespace skyrowan::console
