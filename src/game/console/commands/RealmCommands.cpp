/*
 * Console commands that move the player through levels and realms and switch test modes, the bonus
 * level, quests and achievements. Setting a level rewrites the realm's history first, then copies
 * it into the user model or moves the main map, and refreshes the game last. Realms whose levels
 * are not loaded yet take an asynchronous path, and so do the EE mode and a bonus level that must
 * first be switched on: there the work ends in a callback or a one-time listener. Histories, the
 * user model and the save each hold part of the progress, so they are changed together.
 */
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/time/SystemTime.h"
#include "foundation/config/Config.h"
#include "game/console/ConsoleWrapper.h"
#include "game/console/DebugHelper.h"
#include "game/console/commands/ConsoleCommands.h"
#include "game/console/commands/ConsoleWords.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapAssetsHelper.h"
#include "game/map/MapStateView.h"
#include "game/player/AppUserModel.h"
#include "game/player/BranchesLevels.h"
#include "game/player/EpisodeRecords.h"
#include "game/player/Histories.h"
#include "game/player/LevelHelper.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/achievements/AchievementsHelper.h"
#include "game/player/contracts/QuestDataItem.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/ExtraEpisodesCarousele.h"
#include "game/player/save/GameSave.h"
#include "game/player/save/RealmSchedule.h"
#include "game/player/save/SavedStory.h"
#include "game/realms/managers/BonusLevelManager.h"
#include "game/realms/managers/EEManager.h"
#include "game/realms/managers/SEManager.h"
#include "game/records/realms/BonusLevelConfigWrapper.h"
#include "game/records/save/RealmContract.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/assets/AssetsDescriptor.h"

namespace skyrowan::console {
namespace {

using Parameter = ConsoleWrapper::Parameter;

// The score and stars that setLevelIn writes for each level it marks as won.
constexpr double CHEAT_SCORES = 320000;
constexpr int CHEAT_STARS = 3;

// Copies a realm's history from Histories into the user model's record for that kind of realm. The
// kinds are tested in turn and the first match wins; a realm that matches none uses the general
// realm record. If the record is absent, the model is left as it is.
void putHistoryIntoModel(const std::string& realm) {
    const History history = context().get<Histories>().getHistoryForRealm(realm);
    AppUserModel& user = *Main::userModel();
    RealmContract* record = nullptr;
    if (Realms::isExtraEpisodeServer(realm)) {
        record = user.realmServerUserData().get();
    } else if (Realms::isAdditionalEpisodeServer(realm)) {
        record = user.realmAdditionalServerUserData().get();
    } else if (Realms::isBackgroundEpisodeServer(realm)) {
        record = user.realmBackgroundServerUserData().get();
    } else if (Realms::isSingleTimerEpisodeServer(realm)) {
        record = user.realmSingleTimerServerUserData().get();
    } else if (Realms::isStoryEpisode(realm)) {
        record = user.realmStoryUserData().get();
    } else {
        record = user.realmUserData().get();
    }
    if (record) {
        record->setHistory(history);
    }
}

// The main map's counterpart of putHistoryIntoModel. `lastWon` is the last level won, so the
// episode is looked up for the level after it: with 20 won, the map goes to the episode of level
// 21. The episode is set in both Histories and the user model before the unlocks and story records
// are updated from there.
void moveMainMapTo(int lastWon) {
    AppUserModel& user = *Main::userModel();
    const int episode = LevelHelper::getEpisodeIdByLevelId(lastWon + 1, Realms::REGULAR);
    context().get<Histories>().updateEpisode(episode);
    user.setEpisode(episode);
    LevelHelper::getEpisodes();
    user.setLastUnlockedLevelId(lastWon);
    UnlockLevelsController::update();
    context().get<EpisodeRecords>().updateStoryRealmContract();
    SavedStory::updateLastStoryRealmContract(lastWon + 1);
}

// A realm's entry may stand in any of six configuration groups, so each is asked in turn, and one
// enabled entry is enough.
bool isRealmOn(const std::string& realm) {
    for (const std::string_view group :
         {Realms::REALMS_CONFIG_EE, Realms::REALMS_CONFIG_SE, Realms::REALMS_CONFIG_EES, Realms::REALMS_CONFIG_AES,
          Realms::REALMS_CONFIG_BEES, Realms::REALMS_CONFIG_STEES}) {
        if (Realms::isEntryEnabled(Config::getExtraEpisodesConfig(group)[realm])) {
            return true;
        }
    }
    return false;
}

/// Rewrites the realm's history so that play stands at the level, its levels read.
void setLevelIn(const std::string& realm, int level) {
    const Value levels = LevelHelper::getLocalLevels(realm);
    const int count = static_cast<int>(levels.size());
    // Checked before anything is written. With an empty list the count is 0, and every level is
    // refused.
    if (level < 1 || level > count) {
        ConsoleWrapper::print(
            fmt::format("Usage: /setLevel {{level}} {{realm}} (optional), with a level from 1 to {}", count),
            ConsoleWrapper::ERROR);
        return;
    }
    // Play stands at the level after the last one won: level 4 means that 3 are won, and level 1
    // that none is.
    const int lastWon = level - 1;
    // The old history goes first, so that levels won beyond the new position do not stay in it.
    context().get<Histories>().resetHistory(lastWon, realm);
    for (int i = 0; i < lastWon; ++i) {
        // The id comes from the realm's list, since a level's place in the list need not be its
        // id. For level 4 the entries 0, 1 and 2 are written.
        context().get<Histories>().updateHistory(levels[static_cast<std::size_t>(i)]["id"].toInt(), CHEAT_SCORES,
                                                 CHEAT_STARS, realm);
    }
    // For level 1 the loop above writes nothing, so one entry under id 0 is written instead.
    if (lastWon == 0) {
        context().get<Histories>().updateHistory(0, CHEAT_SCORES, CHEAT_STARS, realm);
    }
    if (!Realms::isRegular(realm)) {
        putHistoryIntoModel(realm);
    } else {
        moveMainMapTo(lastWon);
    }
    // These steps read progress, so they follow the history and the model; the map's assets come
    // last.
    DebugHelper::debugCheckGameHelpersUnlock();
    Main::integrationUpdate();
    MapAssetsHelper::updateMapStateAssets();
}

/// Rewrites the realm's history so that play stands at the level. A level the list does not have is refused, and
/// nothing changes. A realm's levels are read as its map opens: where they are not read yet, they are read first.
void setLevel(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (!words.present()) {
        return;
    }
    // The second word counts only if it names a valid realm; with none, or an unknown one, the
    // realm now in play is used.
    const std::string realm = Realms::isValid(words.text(1)) ? words.text(1) : context().flags().realm;
    const int level = words.wholeNumber(0);
    // The main map never takes the loading path; if its list is empty, setLevelIn refuses the
    // level.
    if (Realms::isRegular(realm) || LevelHelper::getLocalLevels(realm).size() > 0) {
        setLevelIn(realm, level);
        return;
    }
    // A realm that is off is refused before any loading starts; the EE mode lifts this check.
    if (!DebugHelper::isEEMode() && !isRealmOn(realm)) {
        ConsoleWrapper::print(fmt::format("{} is off: /EEMode 1 switches every realm on.", realm),
                              ConsoleWrapper::ERROR);
        return;
    }
    // A descriptor with nothing but the levels filled in, so that the realm's other state assets
    // are not asked for along with them.
    const auto levelsOnly = make<AssetsDescriptor>();
    levelsOnly->additionalLevels = DisplayManager::getStateAssetsDescriptor(realm)->additionalLevels;
    // The loader gets a bare pointer, so the callback also captures the reference, which keeps the
    // descriptor alive until the load has ended. The realm and level are captured by value because
    // this function has returned by then.
    DisplayManager::loadStateAssets(levelsOnly.get(),
                                    callback([realm, level, levelsOnly] { setLevelIn(realm, level); }));
}

/// What a test-mode switch says of itself.
struct ModeTexts {
    const char* usage;
    // Ends in a space, because switchMode joins "1" or "0" straight to it.
    const char* current;
    const char* off;
    const char* on;
};

constexpr ModeTexts LEVEL_MODE_TEXTS = {"0 - level mode is off, 1 - level mode is on",
                                        "Current level mode: ", "Level mode is off", "Level mode is on"};
constexpr ModeTexts EE_MODE_TEXTS = {"0 - EE mode is off, 1 - EE mode is on", "Current EE mode: ", "EE mode is off",
                                     "EE mode is on"};

// Shared by both mode commands, which pass their getter, setter and texts. No word logs the usage
// and the current value; a word that reads as a bit sets the mode; any other word logs the value
// alone and changes nothing.
void switchMode(const Parameter& parameter, bool (*isOn)(), void (*setOn)(bool), const ModeTexts& texts) {
    const ConsoleWords words(parameter);
    // Built before the switch, and logged only on the paths that leave the mode as it was.
    const std::string current = texts.current + std::string(isOn() ? "1" : "0");
    if (!words.present()) {
        Log::log(texts.usage);
        Log::log(current);
    } else if (const auto on = words.bit(0)) {
        setOn(*on);
        Log::log(*on ? texts.on : texts.off);
    } else {
        Log::log(current);
    }
}

void levelMode(const Parameter& parameter) {
    switchMode(parameter, &DebugHelper::isLevelMode, &DebugHelper::setLevelMode, LEVEL_MODE_TEXTS);
}

/// The server-driven realms' records come with the player's data, which the device answers again.
void answerRealmsAgain() {
    Main::updateUser(Value(context().get<GameSave>().startGameContract()));
}

/// The configuration is read anew before the records can be answered.
void answerRealmsOnceRead(Event&) {
    // The listener takes itself off first, so it serves one reload, and an UPDATE_MAP sent while
    // the records are applied does not call it again. A named function lets the same callback be
    // given to both add and remove.
    context().bus().removeEventListener(GameEvents::UPDATE_MAP, callback(&answerRealmsOnceRead));
    answerRealmsAgain();
}

/// The realms' settings and levels are read with the configuration, for the realms that are on: switching the mode
/// reads them again, on so that every realm can be entered and its levels set from here, off so that the realms that
/// the mode brought are no longer offered. The device answers for the server-driven realms as a test server would,
/// with a run of each opening now, so that each kind is offered at once.
void eeMode(const Parameter& parameter) {
    // switchMode does not return whether it changed something, so the mode is compared before and
    // after. Asking for the value, or setting the one in force, ends here without a reload.
    const bool wasOn = DebugHelper::isEEMode();
    switchMode(parameter, &DebugHelper::isEEMode, &DebugHelper::setEEMode, EE_MODE_TEXTS);
    if (DebugHelper::isEEMode() == wasOn) {
        return;
    }
    // The order matters: old tables are dropped and the schedule is set before the reload, so the
    // new records are answered from them. The listener is added before updateConfigs, so that it
    // cannot miss the event even if that comes at once.
    Realms::forgetTables();
    RealmSchedule::scheduleKept().allOpenAt = DebugHelper::isEEMode() ? std::optional(SystemTime::now()) : std::nullopt;
    context().bus().addEventListener(GameEvents::UPDATE_MAP, callback(&answerRealmsOnceRead));
    Main::updateConfigs(Main::RELOAD_ASSETS_KEY);
}

/// The carousel's way of choosing the next local realm. Its two pass modes are off in the shipped game.
void carouselMode(const Parameter& parameter) {
    constexpr std::pair<const char*, const char*> MODES[] = {
        {"continuous", ExtraEpisodesCarousele::CAROUSELE_INTERVALS_CONTINUOUS},
        {"pass", ExtraEpisodesCarousele::CAROUSELE_INTERVALS_PASS},
        {"passContinuous", ExtraEpisodesCarousele::CAROUSELE_INTERVALS_PASS_CONTINUOUS},
    };
    const ConsoleWords words(parameter);
    // Without a match this is the end of the table, which must not be dereferenced; hence the test
    // before `chosen->second`.
    const auto chosen = std::ranges::find_if(MODES, [&](const auto& mode) { return words.text(0) == mode.first; });
    if (words.present() && chosen != std::end(MODES)) {
        ExtraEpisodesCarousele::setPickMode(chosen->second);
        // Follows the change of mode, so that choices cached under the former mode are not used
        // again.
        ExtraEpisodesCarousele::resetCaches();
    } else if (words.present()) {
        ConsoleWrapper::print("Usage: /carouselMode continuous|pass|passContinuous", ConsoleWrapper::ERROR);
        return;
    }
    ConsoleWrapper::print("The carousel's mode: " + ExtraEpisodesCarousele::pickMode());
}

void setEE(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (!words.present()) {
        return;
    }
    const auto episodes = context().one<EEManager>().getAvaliableEpisodeDataToShow();
    const int n = words.wholeNumber(0);
    const bool isListed = n >= 1 && n <= static_cast<int>(episodes.size());
    // Numbers count from 1: with 3 episodes listed, 2 picks index 1, while 0 or 4 falls back to
    // the fixed key.
    const std::string key = isListed ? episodes[static_cast<std::size_t>(n - 1)]->key : "ExtraEpisodeOne";
    context().one<EEManager>().updateUserData(context().get<EpisodeRecords>().updateRealmData(key).get());
    Main::integrationUpdate();
}

void completeRealm(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (words.present()) {
        // Any number but 0 passes true.
        context().one<EEManager>().debugComplete(words.number(0) != 0);
    }
}

/// Opens the bonus level as its lobby entry does; where the shipped settings leave it off, its variant switches it on
/// first, so that a tester meets it.
void bl(const Parameter&) {
    // Captures nothing, so it can be copied into the server callback below and run after this
    // function has returned.
    const auto open = [] { context().one<BonusLevelManager>().onBonusLevelEntryPoint("BLLobbyEntry", true); };
    if (context().one<BonusLevelManager>().isAvailable()) {
        open();
        return;
    }
    // The player's bonus level comes with the player's data, which is fetched again once the variant is on.
    BonusLevelConfigWrapper::setVariantOn(true);
    ConsoleWrapper::print("The bonus level is on.");
    context().get<Server>().getUserData(callback([open](const Value& reply) {
        // The user is updated before the level is opened, since the entry point needs the data
        // that this reply brings.
        Main::updateUser(reply);
        open();
    }));
}

void openContentLocker(const Parameter& parameter) {
    // The cast gives null when the current state is not the map, and the command then does
    // nothing.
    auto* view = dynamic_cast<MapStateView*>(MobileRoot::instance().getCurrentStateView());
    EpisodeView* episode = view ? view->currentEpisodeView() : nullptr;
    if (!episode) {
        return;
    }
    // The locker belongs to the episode after the one the player is in.
    const int next = Main::userModel()->episode() + 1;
    if (parameter.value_or("") == "reinit") {
        episode->reinitCurrentEpisodeContentLocker(next);
    } else {
        episode->openEpisodeContentLocker(next);
    }
}

void resetBranchesData(const Parameter&) {
    context().one<BranchesLevels>().reset();
}

void setQuestEnabled(const Parameter& parameter) {
    const Ref<StartGameContract> save = context().get<GameSave>().startGameContract();
    // Each link is tested before the next is followed, so the two front() calls below never meet
    // an empty list or a null condition.
    if (!save || save->questConditions.empty() || !save->questConditions.front() ||
        save->questConditions.front()->data.empty()) {
        return;
    }
    // Only the exact word "true" enables; no word, or another one, disables.
    const bool enabled = ConsoleWords(parameter).text(0) == "true";
    QuestConditionsItem& condition = *save->questConditions.front();
    condition.enabled = enabled;
    // The flag is kept twice, on the condition and on its first quest's data, and both are set
    // alike. Later conditions and quests are not touched.
    if (const Ref<QuestDataItem>& quest = condition.data.front(); quest && quest->d) {
        quest->d->enabled = enabled;
    }
    context().get<GameSave>().updateStartGameContract(save.get());
}

void ach(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (!words.present()) {
        return;
    }
    // "reset" is a reserved word here; any other is passed on as the achievement to advance.
    if (words.text(0) == "reset") {
        AchievementsHelper::resetAchievementsProgress();
    } else {
        AchievementsHelper::hitAchievementProgress(words.text(0));
    }
}

} // namespace

// Messages above quote some of these names: setLevel's refusal sends the tester to /EEMode, and
// the usages name /setLevel and /carouselMode. A renamed command needs its messages changed with
// it.
void registerRealmCommands() {
    ConsoleWrapper::addCommand("setEE", setEE);
    ConsoleWrapper::addCommand("carouselMode", carouselMode);
    ConsoleWrapper::addCommand("completeRealm", completeRealm);
    ConsoleWrapper::addCommand("bl", bl);
    ConsoleWrapper::addCommand("openContentLocker", openContentLocker, "call with 'reinit' reinitializes locker");
    ConsoleWrapper::addCommand("resetBranchesData", resetBranchesData);
    ConsoleWrapper::addCommand("setQuestEnabled", setQuestEnabled);
    ConsoleWrapper::addCommand("ach", ach);
    ConsoleWrapper::addCommand("setLevel", setLevel);
    ConsoleWrapper::addCommand("levelMode", levelMode);
    ConsoleWrapper::addCommand("EEMode", eeMode);
}

} // namespace skyrowan::console
