/*
 * Takes a level from the player's choice to the running level screen. startGame checks the level,
 * the lives and any jigsaw before it sends the play request; onPlayAnswer builds the level from
 * the reply and gives it to runLocalLevel, which makes it current and starts the state of its game
 * type. The callback receives nothing but the answer, so the realm waits for it in
 * starts().ingameRealm. What follows runLocalLevel reads the current level, so it cannot be moved
 * before that call.
 */
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/host/PlayerNotice.h"
#include "foundation/Log.h"
#include "game/map/MapAssetsHelper.h"
#include "game/map/MapState.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/UnlimitedLivesController.h"
#include "game/player/contracts/Answer.h"
#include "game/player/levels/LevelSets.h"
#include "game/player/levels/OwedWins.h"
#include "game/records/jigsaw/JPLevelSettings.h"
#include "game/records/jigsaw/JPPictureSettings.h"
#include "game/records/jigsaw/JPPicturesManager.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/map/LevelData.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/server/Server.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/LevelSession.h"
#include "game/shell/DeviceHelper.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/monitor/MonitorWrapper.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shell/texts/Language.h"
#include "game/tracking/LevelReports.h"
#include "game/tracking/Reports.h"
#include "game/tracking/SessionReports.h"
#include "game/tracking/TrackedPlayer.h"
#include "game/tracking/Variables.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"

#include <algorithm>

namespace skyrowan {
namespace {

// Keys of texts: the first opens the message of each refusal, and one of the other three follows
// it as the reason.
constexpr auto CANNOT_START = "level_cannot_start";
constexpr auto CANNOT_START_FILES = "level_cannot_start_files";
constexpr auto CANNOT_START_OFFLINE = "level_cannot_start_offline";
constexpr auto CANNOT_START_SERVER = "level_cannot_start_server";

/// Tells the player that the level cannot be started, and what may change that.
void tellCannotStart(const char* reason) {
    AlertMobile::showMessage(Language::getText(CANNOT_START) + "\n\n" + Language::getText(reason));
}

/// The device refuses only a level that its files lack or cannot build; no answer at all means that the server was
/// out of reach, and any other refusal is the server's own.
const char* reasonOfRefusal(const Value& answer) {
    // Asked first, so that an answer made on the device blames the files even while there is no
    // connection.
    if (Answer::isLocal(answer)) {
        return CANNOT_START_FILES;
    }
    // An answer that did arrive still counts as offline if the connection is gone by now.
    if (answer.isNull() || !TransportManager::isOnline()) {
        return CANNOT_START_OFFLINE;
    }
    return CANNOT_START_SERVER;
}

// The level may be null when none has been remembered yet; its id is then logged as 0.
void logRefusal(const Value& answer, const LevelData* level, const std::string& realm) {
    Log::error("MapState | onPlayAnswer | Invalid new game response for level", level ? level->id : 0, "of realm",
               realm, ":", Answer::field(answer, "msg"));
    for (const std::string& refused : LevelSets::refusedLevels()) {
        Log::error("MapState | onPlayAnswer | Left out when its file was read:", refused);
    }
}

} // namespace

// False means that the dialog about lives has been added already, so a caller has only to return.
// One owed level is enough: with 0 lives and levels 4 and 5, of which 5 is owed, the result is
// true.
bool MapState::checkLives(std::span<const int> levelIds) {
    if (Main::userModel()->lives() > 0 || context().one<UnlimitedLivesController>().isUnlimit()) {
        return true;
    }
    const auto isOwed = [](int levelId) {
        return OwedWins::isOwed(PlayFlags::levelKey(context().flags().realm, levelId));
    };
    if (std::ranges::any_of(levelIds, isOwed)) {
        return true;
    }
    context().get<Dialogs>().addDialog(DialogRegistry::create("NoLivesMobile"));
    return false;
}

void MapState::startGameFirstTime(LevelData* level, const std::vector<int>& boosters, const Value& additionalParams) {
    // Set before the start because getActualIngameAtlases reads it once the answer has come.
    context().flags().isFirstPlay = true;
    startGame(level, boosters, additionalParams);
}

void MapState::startGame(LevelData* level, const std::vector<int>& boosters, const Value& additionalParams,
                         Realm realm) {
    // A null level ends in a NoticeError, so the code below can use the pointer freely. The notice
    // differs when levels were left out while their files were read.
    if (!level) {
        const auto& refused = LevelSets::refusedLevels();
        if (refused.empty()) {
            throw NoticeError({"notice_no_level", {}, "There is no level to start."});
        }
        // The log tells which file, level and member; the player is told what mends it.
        Log::error("MapState | startGame | No level to start:", refused.front());
        throw NoticeError({"notice_no_level_refused",
                           {},
                           "There is no level to start: the levels are damaged in the game's files. Installing "
                           "the game again mends that."});
    }
    // Remembered before the checks, so a start that stops for want of lives still counts as the
    // last one.
    if (!Realms::isBackgroundEpisodeServer(realm)) {
        starts().currentLevelData = level;
    }
    if (!checkLives({{level->id}})) {
        return;
    }
    // A jigsaw that cannot be cut would fail only after the request has spent the boosters.
    const auto record =
        LevelSets::getLevelById(level->id, Realms::isValid(realm) ? std::string_view(realm) : context().flags().realm);
    // A level with no record or no jigsaw settings passes this check and goes on to the request.
    if (const auto& jigsaw = record ? record->jigsawLevelSettings() : nullptr;
        jigsaw && !jigsaw->isPlayable(context().one<JPPicturesManager>())) {
        Log::error("MapState | startGame | The jigsaw of level", level->id, "cannot be cut: picture",
                   jigsaw->pictureKey, "rows", jigsaw->rows, "columns", jigsaw->columns);
        tellCannotStart(CANNOT_START_FILES);
        return;
    }
    // Sent once the checks on the device have passed, but before the server has agreed: a refusal
    // can still follow it.
    context().bus().dispatch(GameEvents::GO_TO_GAME, level->id);
    Log::info("MapState | startGame | Send to server: " + Json::write(level->toValue()));
    // An empty realm becomes the current one here, and the result is stored before the request
    // goes out. The answer is thus handled for the realm that was asked for, even if the current
    // realm changes meanwhile.
    starts().ingameRealm = Realms::isValid(realm) ? realm : context().flags().realm;
    context().get<Server>().playGame(callback(&MapState::onPlayAnswer), level->id, boosters, starts().ingameRealm,
                                     additionalParams);
    context().get<SessionReports>().loadingFunnel(Variables::LoadingSteps::LEVEL_LOADING_START);
}

void MapState::onPlayAnswer(const Value& answer) {
    // Done for a success and a refusal alike, before the alert of a refusal is shown.
    for (const auto* dialog : {"LevelStartMobile", "NodeDialogCombined", "BEESNodeDialogCombined"}) {
        context().get<Dialogs>().hideByName(dialog, true);
    }
    const Value data = Answer::field(answer, "data");
    // Null for a refusal, for a success without data, and for data from which no level can be
    // built; all three take the same way out.
    const auto level = Answer::isSuccess(answer) && data ? LevelInfo::getLevelInfoByObject(data) : nullptr;
    if (!level) {
        logRefusal(answer, starts().currentLevelData, starts().ingameRealm);
        tellCannotStart(reasonOfRefusal(answer));
        return;
    }
    Realms::updateBackgroundRealm(starts().ingameRealm);
    // The field may hold one boost or a list of them; a single boost X is wrapped as [X], so the
    // level is always given a list.
    if (const Value boosts = Answer::field(answer, "specialBoosts")) {
        level->setSpecialBoost(boosts.isList() ? boosts : Value::list({boosts}));
    }
    runLocalLevel(level);
    trackLevelStart();
    Main::userModel()->setIsInGameNow(true);
    // These marks are cleared for each play that starts here, so a value set before the answer
    // came does not last.
    GameTasksMobile::lossAsks().guaranteedUsed = false;
    context().flags().isBonusLevel = false;
    context().flags().isOptionalLevel = false;
}

// Needs a current level, which it dereferences without a test, and the realm of the request just
// answered.
void MapState::trackLevelStart() {
    const LevelInfo& level = *context().flags().currentLevel;
    context().get<LevelReports>().playLevel(level.id(), context().one<UnlimitedLivesController>().trackType(),
                                            level.levelType());
    context().one<MonitorWrapper>().eventTracker().onLevelStart(
        TrackedPlayer::uniqueLevel(level.id(), starts().ingameRealm, false, true), DeviceHelper::deviceUniqueID(),
        ApplicationDataManager::installDate());
    context().get<Reports>().storageData().playLevel();
}

void MapState::runLocalLevel(const Value& level) {
    // Must come first: the atlases, the episode and the game type below are all read from the
    // current level. Episode 3, for example, becomes the parameter "3".
    LevelHelper::updateCurrentLevel(level);
    ExtraStateAssets assets;
    assets.atlases = getActualIngameAtlases();
    assets.parameters = {std::to_string(context().flags().currentLevel->episode())};
    MobileRoot::instance().startState(LevelHelper::getCurrentLevelGameType(), Value::list({level}), assets);
}

// A jigsaw brings the atlas of its picture, if that has one, and no realm background. A later play
// of another level in the regular realm gives an empty list.
std::vector<std::string> MapState::getActualIngameAtlases() {
    std::vector<std::string> atlases;
    if (LevelHelper::getCurrentLevelGameType() == MobileRoot::JIGSAW_STATE) {
        const auto& jigsaw = context().flags().currentLevel->jigsawLevelSettings();
        if (const auto picture = jigsaw ? jigsaw->getPictureSettings(context().one<JPPicturesManager>()) : nullptr;
            picture && !picture->atlasName.empty()) {
            atlases.push_back(picture->atlasName);
        }
    } else if (!Realms::isRegular()) {
        atlases.push_back("jpg-episodeBackground" + Realms::getRealmAlias(context().flags().realm) + "Low");
        // The realm's emblems, which its win and time-up dialogs show over the level.
        atlases.emplace_back("realms");
    }
    // Asks for the elements of episode 1 whatever the level's own episode is, and applies to
    // jigsaws too. An empty name is left out.
    if (const std::string elements = MapAssetsHelper::episodeElementsAtlas(1);
        context().flags().isFirstPlay && Realms::isRegular() && !elements.empty()) {
        atlases.push_back(elements);
    }
    return atlases;
}

} // namespace skyrowan
