/*
 * Opens game dialogs by hand from a console command, given a dialog's name or its number in a
 * list. showPopup first turns a number into a name, then sends the few dialogs with an opening of
 * their own that way. The rest are created through the registry under a path built by
 * getDialogClassName, given a realm's view where they have one, and passed to open, which puts
 * together the arguments for each name. What the command leaves out is filled from the session's
 * current level and realm or from the constants here.
 */
#include "game/console/ConsoleHelper.h"

#include "game/bank/dialogs/NoAdsDialog.h"
#include "game/bank/dialogs/NoAdsMobile.h"

#include "game/board/ScoresManager.h"
#include "game/console/DebugHelper.h"
#include "game/console/commands/ConsoleWords.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/player/LevelHelper.h"
#include "game/player/bonusLevel/BonusLevelBackend.h"
#include "game/realms/managers/BonusLevelManager.h"
#include "game/realms/managers/EEManager.h"
#include "game/realms/managers/EpisodeManagersFactory.h"
#include "game/realms/managers/SEManager.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/map/LevelData.h"
#include "game/records/map/NodeData.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/Realms.h"
#include "game/shell/UserModel.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include "game/shell/episodes/ExtraEpisodeSettings.h"
#include "game/shop/BankFactory.h"
#include "game/social/AskForHelpDialog.h"
#include "game/social/AskForHelpMobile.h"
#include "game/social/MessagesMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"

#include <algorithm>
#include <array>

namespace skyrowan {
namespace {

// The order is what the console's numbers refer to, counted from 1: "1" is AlertMobile and "57"
// the last entry. A name inserted in the middle shifts the numbers of those after it. The array's
// size has to follow the list, since a larger size would leave null pointers at its end.
constexpr std::array<const char*, 57> WINDOWS_NAMES = {
    "AlertMobile",
    "AskForHelpMobile",
    "BankDialogMobile",
    "BestPlayerMobile",
    "BoosterOfferMobile",
    "BoosterUnlockedMobile",
    "BonusGameTasksDialog",
    "BonusLevelComplete",
    "BonusLevelFailed",
    "BonusLevelFailedIngame",
    "BonusLevelStart",
    "ComingSoonMobile",
    "CompleteGameMobile",
    "DailyBonusMobile",
    "EpisodeFinishedMobile",
    "ExtraEpisodeAlert",
    "ExtraEpisodeEnterFinalLevel",
    "ExtraEpisodeInvite",
    "ExtraEpisodeReward",
    "ExtraEpisodeRewardFlexible",
    "LevelRewardFlexible",
    "ExtraEpisodeWinMobile",
    "FacebookConnectDialog",
    "FreeGoldMobile",
    "FriendBeatenMobile",
    "FriendPassedMobile",
    "GameTasksDialog",
    "GameTasksDialogBoss",
    "LevelCompleteMobile",
    "LevelCompleteJigsaw",
    "LevelFailedIngameMobile",
    "LevelFailedMobile",
    "LevelStartMobile",
    "NodeDialogCombined",
    "OrvexSENodeDialogCombined",
    "LikeUsExternalGame",
    "LikeUsMobile",
    "MessagesMobile",
    "NewAdventureMobile",
    "NoLivesMobile",
    "OfferWindowMobile",
    "PrizeDialog",
    "PushNotificationPermissionsDialog",
    "QuitGamePopup",
    "RateUsDialogMobile",
    "RelocationRewardDialog",
    "ReturnUserReward",
    "RewardBoxMobile",
    "SettingsDialogMobile",
    "TimeBonusMobile",
    "UnlimitedLives",
    "UnlockLevelsMobile",
    "LevelStartBoss",
    "LevelStartBossMobile",
    "NoAdsDialog",
    "NoAdsMobile",
    "InfoSoftCurrencyDialogMobile",
};

// Dialogs that share one part of the package path; `text` is that part and ends with a dot, so
// that the name can be appended directly.
struct Family {
    std::vector<std::string_view> names;
    std::string_view text;
};

// Built once, on the first call. A name in no family gets the plain "mobile." path, and a name
// should stand in one family only, as the last match would win.
const std::vector<Family>& families() {
    static const std::vector<Family> table = {
        {{"AskForHelpMobile"}, "mobile.AskForHelp."},
        {{"BankDialogMobile", "BankSoftCurrency"}, "mobile.bank."},
        {{"BonusGameTasksDialog", "BonusLevelComplete", "BonusLevelFailed", "BonusLevelFailedIngame",
          "BonusLevelStart"},
         "mobile.bonusLevel."},
        {{"ExtraEpisodeAlert", "ExtraEpisodeEnterFinalLevel", "ExtraEpisodeInvite", "ExtraEpisodeReward",
          "ExtraEpisodeRewardFlexible", "LevelRewardFlexible", "ExtraEpisodeWinMobile"},
         "mobile.extraEpisodes."},
        {{"LevelStartMobile", "LevelStartBoss", "LevelStartBossMobile", "NodeDialogCombined",
          "OrvexSENodeDialogCombined"},
         "mobile.levelStart."},
        {{"HelperNewAvailableDialogMobile", "HelperUpgradeDialogMobile"}, "mobile.helper."},
    };
    return table;
}

/// Outside the main map these take their realm's variant of their view.
constexpr std::array<std::string_view, 13> REALM_VIEWED = {
    "ExtraEpisodeAlert",          "ExtraEpisodeEnterFinalLevel", "ExtraEpisodeInvite",    "ExtraEpisodeReward",
    "ExtraEpisodeRewardFlexible", "LevelRewardFlexible",         "ExtraEpisodeWinMobile", "GameTasksDialog",
    "GameTasksDialogBoss",        "LevelCompleteMobile",         "LevelFailedMobile",     "LevelStartMobile",
    "LevelStartBossMobile",
};

// A word that was not typed counts as false, so callers may ask for positions past the end. Only
// the exact texts "1" and "true" count as true.
bool isFlagWord(const std::vector<std::string>& words, std::size_t index) {
    return index < words.size() && (words[index] == "1" || words[index] == "true");
}

Ref<DialogMobile> lookUp(std::string_view className) {
    // The registry knows each dialog by its own name; the package path only tells where it lives.
    return DialogRegistry::create(className);
}

// The realm is appended to the dialog's own qualified name with no separator, so the realm's view
// must be registered under exactly that joined name.
void inRealmView(DialogMobile& dialog) {
    dialog.setCustomViewName(std::string(dialog.className().qualifiedName) + context().flags().realm);
}

// Taken when no booster id is given, when the id is 0, and when the registry does not know the id.
constexpr int BOMB_SELECTABLE = 122;
// Taken for a missing rate and for 0, so a rate of 0 cannot be asked for.
constexpr int DEFAULT_RATE = 10;
constexpr int STAND_IN_JACKPOT = 999;
constexpr double STAND_IN_SCORE = 3000;
constexpr int TEST_BONUS_COINS = 99;
constexpr int TEST_BONUS_STARS = 3;
// The score passed along with the friend to FriendBeatenMobile.
constexpr int BEATEN_FRIEND_SCORE = 10100;
constexpr const char* TEST_ADVENTURE_LINK = "https://skyrowan.example/adventure";
constexpr const char* TEST_ADVENTURE_PICTURE = "https://skyrowan.example/content/adventure.png";

// Missing data and a typed 0 both come out as 0, which the callers take to mean "use the default".
int wholeData(const std::optional<std::string>& data) {
    return data ? ConsoleWords::wholeNumberOf(*data) : 0;
}

// Gives an empty value when the realm has no episode or the episode has no settings, so callers
// need no check before passing it on.
Value rewardsOf(const std::string& realm) {
    const Ref<ExtraEpisodeData> episode = EpisodeManagersFactory::getEpisodeDataByKey(realm);
    return episode && episode->settings ? episode->settings->rewards : Value();
}

std::string currentEpisodeKey() {
    // Story episodes and the other extra episodes have separate managers, so the realm decides
    // which one is asked for its current episode.
    const Ref<ExtraEpisodeData>& current = Realms::isStoryEpisode(context().flags().realm)
                                               ? context().one<SEManager>().currentExtraEpisode()
                                               : context().one<EEManager>().currentExtraEpisode();
    return current ? current->key : "";
}

/// "5-3,100" gives an item of id 5 counted 3 and 100 coins; an id of 0 or less is skipped.
Value flexibleRewards(const std::string& data) {
    const Value list = Value::list();
    std::string_view rest = data;
    while (!rest.empty()) {
        // Without a further comma the item runs to the end of the text. For "5-3,100" the comma is
        // at 3 and four characters are dropped, leaving "100"; then both limits are 3, the rest
        // becomes empty and the loop ends.
        const std::size_t comma = std::min(rest.find(','), rest.size());
        const std::string item(rest.substr(0, comma));
        rest.remove_prefix(std::min(comma + 1, rest.size()));
        const std::size_t dash = item.find('-');
        // Without a dash the whole item is read as the number, and below it becomes a count of
        // coins instead of an id.
        const int id = ConsoleWords::wholeNumberOf(item.substr(0, dash));
        if (id <= 0) {
            continue;
        }
        list.push(dash == std::string::npos
                      ? Value::map({{"coinsCount", id}})
                      : Value::map({{"id", id}, {"count", ConsoleWords::wholeNumberOf(item.substr(dash + 1))}}));
    }
    return list;
}

// Null when no level is current. The lookup needs the realm as well as the level's id.
Ref<LevelData> currentLevelData() {
    const Ref<LevelInfo>& level = context().flags().currentLevel;
    return level ? LevelHelper::getLevelData(level->id(), context().flags().realm) : nullptr;
}

// Shows the same dialog in one of two forms, told apart by the position of the node: a positive
// number passes it first, before the level, and anything else passes it last, after an empty first
// argument.
void openNodeDialog(DialogMobile& dialog, const std::optional<std::string>& data) {
    const Ref<LevelData> level = currentLevelData();
    const Ref<NodeData> node = level ? LevelHelper::getNodeDataByLevelId(level->id, context().flags().realm) : nullptr;
    if (wholeData(data) > 0) {
        // Sets the running score just above the level's second goal: a goal of 2000 gives 2010.
        // Levels with fewer than two goals leave the score as it was. This changes the session's
        // real score, and has to come before the dialog is shown for the dialog to find it.
        if (level && level->scores.size() >= 2) {
            ScoresManager::setCurrent(level->scores[1] + 10);
        }
        context().get<Dialogs>().showDialog(&dialog, Value(node), Value(level));
    } else {
        context().get<Dialogs>().showDialog(&dialog, Value(), Value(level), Value(node));
    }
}

// For "1", "2" and "3" the request is made through the shared AskForHelpDialog, and the dialog
// passed in is not shown. Other words, or none, show the passed one with no arguments.
void openAskForHelp(DialogMobile& dialog, const std::optional<std::string>& data) {
    AskForHelpMobile& askForHelp = context().one<AskForHelpDialog>().dialog();
    if (data == "1") {
        askForHelp.askForLevels();
    } else if (data == "2") {
        askForHelp.askForLives();
    } else if (data == "3") {
        askForHelp.inviteFriends();
    } else {
        context().get<Dialogs>().showDialog(&dialog);
    }
}

/// The last prize of the rate's list in the wagers, or the stand-in jackpot.
Value jackpotOf(const std::string& rate) {
    const Value rates = BonusLevelManager::getRates();
    // Each step may be missing: the wagers, the rate in them, or its prizes. The rate is looked up
    // as text, such as "10".
    const Value prizes = rates.isNull() ? Value() : rates[rate];
    return prizes.isNull() || prizes.size() == 0 ? Value(STAND_IN_JACKPOT) : prizes[prizes.size() - 1];
}

// Serves both failure dialogs, which take the same goals, jackpot and score but at different
// positions, so their argument lists have to be kept apart.
void openBonusLevelFailed(DialogMobile& dialog, std::string_view name, const std::optional<std::string>& data) {
    const int given = wholeData(data);
    const std::string rate = std::to_string(given == 0 ? DEFAULT_RATE : given);
    const Ref<LevelInfo> level = BonusLevelBackend::getLevelForRate(rate);
    const Value goals = Value::list();
    if (level) {
        for (const int score : level->scores()) {
            goals.push(score);
        }
    }
    // Half of the last goal keeps the score short of it, as suits a failed level: goals of 1000,
    // 2000 and 5000 give 2500.
    const double score = goals.size() == 0 ? STAND_IN_SCORE : goals[goals.size() - 1].toNumber() / 2;
    if (name == "BonusLevelFailed") {
        context().get<Dialogs>().showDialog(&dialog, Value(), Value(), goals, jackpotOf(rate), score);
    } else {
        context().get<Dialogs>().showDialog(&dialog, Value(), false, true, false, goals, jackpotOf(rate), score, true);
    }
}

// Dialogs take their arguments by position, so each name that needs more than one typed word has
// its own branch here. A new dialog without a branch falls to the end, where it receives the first
// word as text, or a single empty value when none was typed.
void open(DialogMobile& dialog, std::string_view name, const std::optional<std::string>& data) {
    if (name == "AskForHelpMobile") {
        openAskForHelp(dialog, data);
    } else if (name == "BoosterOfferMobile" || name == "BoosterUnlockedMobile") {
        const int id = wholeData(data) == 0 ? BOMB_SELECTABLE : wholeData(data);
        Ref<BoosterMobile> booster = BoosterRegistry::getBoosterByType(id);
        if (!booster) {
            booster = BoosterRegistry::getBoosterByType(BOMB_SELECTABLE);
        }
        context().get<Dialogs>().showDialog(&dialog, Value(booster), 1);
    } else if (name == "BonusLevelComplete") {
        context().get<Dialogs>().showDialog(&dialog, TEST_BONUS_COINS, TEST_BONUS_STARS, Value());
    } else if (name == "BonusLevelFailed" || name == "BonusLevelFailedIngame") {
        openBonusLevelFailed(dialog, name, data);
    } else if (name == "BonusLevelStart") {
        context().get<Dialogs>().showDialog(&dialog, BonusLevelManager::getRates(),
                                            BonusLevelManager::getAvailableRateKeys(), Value(), "0");
    } else if (name == "ExtraEpisodeEnterFinalLevel") {
        context().get<Dialogs>().showDialog(&dialog, Value(), currentEpisodeKey());
    } else if (name == "ExtraEpisodeInvite") {
        context().get<Dialogs>().showDialog(&dialog, Value(), context().flags().realm);
    } else if (name == "ExtraEpisodeReward") {
        const Ref<ExtraEpisodeData>& current = context().one<EEManager>().currentExtraEpisode();
        // On the main map the realm names no episode, so the current extra episode's key is used;
        // elsewhere the realm itself is the key.
        const std::string realm =
            Realms::isRegular(context().flags().realm) ? (current ? current->key : "") : context().flags().realm;
        context().get<Dialogs>().showDialog(&dialog, Value(), rewardsOf(realm));
    } else if (name == "ExtraEpisodeRewardFlexible" || name == "LevelRewardFlexible") {
        // A typed list wins over the realm's rewards, and on the main map without one the dialog
        // gets an empty value. The episode's rewards are copied deeply, so that changes made to
        // the dialog's list cannot reach the settings they came from.
        const Value rewards = data ? flexibleRewards(*data)
                              : Realms::isRegular(context().flags().realm)
                                  ? Value()
                                  : rewardsOf(context().flags().realm).deepCopy();
        context().get<Dialogs>().showDialog(&dialog, Value(), rewards);
    } else if (name == "FriendBeatenMobile") {
        context().get<Dialogs>().showDialog(&dialog, Value(Frame::getFriendAllBySID("fakeFBFriend_1")),
                                            BEATEN_FRIEND_SCORE);
    } else if (name == "FriendPassedMobile") {
        context().get<Dialogs>().showDialog(&dialog, Value(Frame::getFriendAllBySID("fakeFBFriend_2")));
    } else if (name == "LevelStartMobile") {
        context().get<Dialogs>().showDialog(&dialog, Value(), Value(currentLevelData()));
    } else if (name == "NodeDialogCombined") {
        openNodeDialog(dialog, data);
    } else if (name == "NewAdventureMobile") {
        context().get<Dialogs>().showDialog(&dialog, TEST_ADVENTURE_LINK, TEST_ADVENTURE_PICTURE);
    } else if (name == "MessagesMobile") {
        context().get<Dialogs>().showDialog(&dialog);
        MessagesMobile::getNotified();
    } else if (name == "AlertMobile") {
        context().get<Dialogs>().showDialog(&dialog, "Test message");
    } else if (name == "ExtraEpisodeAlert") {
        context().get<Dialogs>().showDialog(&dialog, "Test Message");
    } else if (name == "EpisodeFinishedMobile") {
        // Episode 1 is shown when no number, or 0, is given.
        context().get<Dialogs>().showDialog(&dialog, wholeData(data) == 0 ? 1 : wholeData(data));
    } else if (name == "LevelCompleteMobile") {
        // Passes the session's realm and ignores any typed word.
        context().get<Dialogs>().showDialog(&dialog, context().flags().realm, true);
    } else if (data) {
        context().get<Dialogs>().showDialog(&dialog, *data);
    } else {
        context().get<Dialogs>().showDialog(&dialog, Value());
    }
}

} // namespace

ConsoleHelper::ConsoleHelper() {
    // The bank's goods are created here only in integration mode, before any command can open a
    // dialog that may need them.
    if (DebugHelper::isIntegrationMode()) {
        DebugHelper::createBankGoods();
    }
    // showPopup checks numbers against this copy, so its size sets the highest number accepted.
    _windowsNames.assign(WINDOWS_NAMES.begin(), WINDOWS_NAMES.end());
}

// Only builds the path and does not check that such a dialog exists: "LevelStartBoss" gives
// "dialogs.mobile.levelStart.LevelStartBoss", and "QuitGamePopup", in no family, gives
// "dialogs.mobile.QuitGamePopup".
std::string ConsoleHelper::getDialogClassName(std::string_view name) {
    std::string_view family = "mobile.";
    for (const Family& candidate : families()) {
        if (std::ranges::find(candidate.names, name) != candidate.names.end()) {
            family = candidate.text;
        }
    }
    return fmt::format("dialogs.{}{}", family, name);
}

void ConsoleHelper::showPopup(std::string className, const std::optional<std::vector<std::string>>& args) const {
    if (className.empty()) {
        return;
    }
    // Numbers are resolved before any name is compared, so "31" becomes LevelFailedIngameMobile
    // and takes that dialog's own branch below. A number outside the list, such as "58", stays as
    // typed and is looked up as a name.
    const int number = ConsoleWords::wholeNumberOf(className);
    if (number >= 1 && number <= static_cast<int>(_windowsNames.size())) {
        className = _windowsNames[static_cast<std::size_t>(number - 1)];
    }
    // Missing arguments become an empty list. Only the first word goes on to the dialogs as data;
    // the later ones are read just as flags for LevelFailedIngameMobile.
    const std::vector<std::string> words = args.value_or(std::vector<std::string>{});
    const std::optional<std::string> data = words.empty() ? std::nullopt : std::optional(words.front());
    // Takes up to three flags in order, so "1 true" sets the first two and leaves the third false.
    // It returns at once, as the branches below do, so that the same dialog is not created a
    // second time through the registry.
    if (className == "LevelFailedIngameMobile") {
        LevelFailedIngameMobile::initInfo({}, isFlagWord(words, 0), isFlagWord(words, 1), isFlagWord(words, 2));
        return;
    }
    if (className == "BonusGameTasksDialog") {
        // The bonus level's goals dialog is opened by its manager, for the current level.
        context().one<BonusLevelManager>().showGameTask();
        return;
    }
    if (className == "BankDialogMobile") {
        // A bank dialog builds its view only through the bank's own opening.
        BankFactory::show("console");
        return;
    }
    if (className == "NoAdsDialog" || className == "NoAdsMobile") {
        // The no-ads pair is queued by its priority, with no arguments.
        context().get<Dialogs>().addDialog(className == "NoAdsDialog" ? Ref<DialogMobile>(make<NoAdsDialog>())
                                                                      : Ref<DialogMobile>(make<NoAdsMobile>()));
        return;
    }
    const Ref<DialogMobile> dialog = lookUp(getDialogClassName(className));
    if (!dialog) {
        // A few dialogs open even where the lookup finds no class of theirs, built directly and opened as above. The
        // lookup itself finds those that are built.
        //
        return;
    }
    // The main map keeps the dialog's default view. The realm's view name has to be set before
    // open, which hands the dialog over to be shown.
    if (!Realms::isRegular(context().flags().realm) &&
        std::ranges::find(REALM_VIEWED, className) != REALM_VIEWED.end()) {
        inRealmView(*dialog);
    }
    // The class name given here is the short one, without the package path, as the branches of
    // open compare against it.
    open(*dialog, className, data);
}

} // namespace skyrowan
