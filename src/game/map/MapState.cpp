/*
 * Runs the map's screen: it builds the view, keeps the episode records, names the atlases to load
 * and turns a chosen level or node into a start dialog. Both kinds of choice pass `checkLives`
 * first, and a level that belongs to a node continues on the node's path. The records are kept
 * with the progress key taken when they were built, and `init` drops that key so that the next
 * request rebuilds them.
 */
#include "game/map/MapState.h"

#include "engine/assets/AssetManager.h"
#include "engine/core/ProcessCopies.h"
#include "foundation/Log.h"
#include "game/level/dialogs/LevelStartBoss.h"
#include "game/level/dialogs/LevelStartJigsaw.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/level/dialogs/NodeDialogCombined.h"
#include "game/level/dialogs/SoftCurrencyDialogsCustomViewNames.h"
#include "game/map/EpisodeViewConfig.h"
#include "game/map/MapAssetsHelper.h"
#include "game/map/MapRealms.h"
#include "game/map/MapServices.h"
#include "game/map/MapStateView.h"
#include "game/map/graphics/MapGraphicManager.h"
#include "game/player/LevelHelper.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/levels/MapRecords.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/map/EpisodeData.h"
#include "game/records/map/LevelData.h"
#include "game/records/map/NodeData.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/shell/BackButtonUtil.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/assets/AssetsDescriptor.h"
#include "game/shell/sound/Sounds.h"
#include "game/tracking/LevelReports.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"

#include <algorithm>

namespace skyrowan {

namespace {

// An empty realm stands for the one in the context's flags at the time of the call.
std::string realmOrCurrent(const std::string& realm) {
    return realm.empty() ? context().flags().realm : realm;
}

// `type` is a set of bits: with a type of 6, the flags 2 and 4 are both found and 1 is not.
bool hasTask(const LevelData& level, int flag) {
    return (level.type & flag) != 0;
}

} // namespace

// The picker, the bridge and the current level lie in the context, not in the state, so a bridge
// set before the map is built is still found by `construct`.
MapState::Starts& MapState::starts() {
    return context().one<Starts>();
}

const Ref<LevelData>& MapState::currentLevelData() {
    return starts().currentLevelData;
}

void MapState::construct(std::string stateId) {
    State::construct(std::move(stateId));
    init();
    initView();
    // Exchanged for null before it is called, so a bridge serves one map only, and the next map
    // finds none unless it is set again.
    if (const LevelSource bridge = std::exchange(starts().editorBridge, nullptr)) {
        bridge(callback(&MapState::runLocalLevel));
    }
}

void MapState::setLocalLevelPicker(LevelSource picker) {
    starts().localLevelPicker = std::move(picker);
}

void MapState::setEditorBridge(LevelSource bridge) {
    starts().editorBridge = std::move(bridge);
}

// Also called on a state already in use, by `MapAssetsHelper::updateMapStateAssets`. Only the key
// is dropped; the old records stay in place until `episodesData` replaces them.
void MapState::init() {
    if (BackButtonUtil::isReady()) {
        BackButtonUtil::addCallback(callback(&MapState::onBackButtonTriggered));
    }
    setIsInitialized(true);
    // Built again when next needed.
    _episodesKey = nullptr;
}

void MapState::initView() {
    UnlockLevelsController::update();
    holdView(make<MapStateView>());
}

// Rebuilds on every call, while the two methods below decide whether a rebuild is needed. The
// reference is to the member, so its content changes with the next rebuild.
const std::vector<Ref<EpisodeData>>& MapState::episodesData() {
    // Records that a parent process built are held for good in its copy rather than let go: letting go of them would
    // write the count of each of a thousand levels' records on the pages that the copy shares with its parent, and
    // free none of them.
    if (_episodesCopyDepth < ProcessCopies::depth() && !_episodesData.empty()) {
        // The list is never deleted, so its records aren't released at exit either. Records built
        // at depth 0 move here on the first rebuild at depth 1; the next rebuild there compares 1
        // < 1 and releases its own records as usual.
        static auto& inherited = *new std::vector<std::vector<Ref<EpisodeData>>>;
        inherited.push_back(std::move(_episodesData));
    }
    _episodesCopyDepth = ProcessCopies::depth();
    _episodesData = LevelHelper::getEpisodes(stateID());
    _episodesKey = std::make_shared<const MapRecordsKey>(LevelHelper::progressKey(stateID()));
    return _episodesData;
}

// Takes what was built since the last `init`, even if the progress has moved on since then.
const std::vector<Ref<EpisodeData>>& MapState::builtEpisodesData() {
    return _episodesKey ? _episodesData : episodesData();
}

// Compares the stored key with one made now, so a change in progress leads to a rebuild without a
// call of `init`.
const std::vector<Ref<EpisodeData>>& MapState::currentEpisodesData() {
    if (!_episodesKey || *_episodesKey != LevelHelper::progressKey(stateID())) {
        return episodesData();
    }
    return _episodesData;
}

void MapState::start(Callback<> onComplete, const Value& arguments) {
    // The realm is set from this state's id first, so that what follows runs with this map's realm
    // as the current one.
    Realms::updateCurrentRealm(stateID());
    UnlockLevelsController::update();
    baseStart(std::move(onComplete), arguments);
}

void MapState::onEnter() {
    context().get<Sounds>().playMusic();
    context().one<TutorialMobile>().reinitSteps();
    context().bus().dispatch(ON_MAP_STATE_ENTER);
}

void MapState::onExit() {
    WinProgress::reset();
}

AssetsDescriptor* MapState::necessaryAssets() {
    AssetsDescriptor* assets = State::necessaryAssets();
    if (!assets || !Realms::isRegular(stateID())) {
        return assets;
    }
    const auto config = MapAssetsHelper::getEpisodeConfigForRealm(stateID());
    // A change in progress isn't noticed here; `init` has to run beforehand for the new records to
    // be used.
    const auto& episodes = builtEpisodesData();
    // The parts that the map may not show until the player scrolls to them are only measured, and read when first
    // drawn: a picture that is not drawn within a few frames of its load is let go again, so decoding them would cost
    // the start's busiest moment their pixels for nothing.
    const std::vector<int> inSight = MapGraphicManager::partNumbersAround(
        *config, MapGraphicManager::topOpenEpisode(episodes), static_cast<int>(episodes.size()));
    AssetManager* store = DisplayManager::assetManager();
    for (const int episodeId : MapGraphicManager::getAllowedEpisodesIDs(
             episodes, config->neighborsShowRange, config->neighborsShowRangeAlter, config->progressLimit)) {
        // With its landscape loaded beforehand, the map never opens on a blank.
        std::vector<std::string> atlases;
        if (const std::string elements = MapAssetsHelper::episodeElementsAtlas(episodeId); !elements.empty()) {
            atlases.push_back(elements);
        }
        for (const int part : MapGraphicManager::partNumbersOf(*config, episodeId)) {
            const std::string atlas = "jpg-episodeBackground_" + std::to_string(part);
            if (store) {
                // Set both ways, so a part that has come into sight since an earlier call is
                // marked to be read with the load again. With 5 and 6 in sight, part 4 gets true
                // and part 5 false.
                store->setReadWhenDrawn(atlas, std::ranges::count(inSight, part) == 0);
            }
            atlases.push_back(atlas);
        }
        for (const std::string& atlas : atlases) {
            // Keeps a name from being listed twice when episodes share a part or the descriptor
            // already holds it.
            if (std::ranges::count(assets->additionalAtlases, atlas) == 0) {
                assets->additionalAtlases.push_back(atlas);
            }
        }
    }
    return assets;
}

void MapState::onBackButtonTriggered() {
    // Pressing the button again while the quit dialog is up adds no second one, and an active
    // tutorial suppresses it altogether.
    if (!context().one<TutorialMobile>().isActive() && !context().get<Dialogs>().getDialogByName("QuitGamePopup")) {
        Log::info("Show quit game dialog");
        context().get<Dialogs>().addDialog(DialogRegistry::create("QuitGamePopup"));
    }
}

void MapState::showLastLevelStart(Realm realm) {
    if (MapState* state = MobileRoot::shown<MapState>()) {
        const std::string key = realmOrCurrent(realm);
        state->selectLevel(LevelHelper::getLevelData(LevelHelper::getLastAvailableLevelId(key), key), false, key);
    }
}

void MapState::selectLevel(LevelData* level, bool isLocalLevel, Realm realm) {
    if (!level) {
        Log::info("MapState - selectLevel | invalid userData");
        return;
    }
    // The picker supplies the level to run, so the tapped one is dropped. Without a picker, a
    // local choice goes on like a normal one.
    if (isLocalLevel && starts().localLevelPicker) {
        starts().localLevelPicker(callback(&MapState::runLocalLevel));
        return;
    }
    const std::string key = realmOrCurrent(realm);
    // Comes before the report, which reads the level's type from `flags().currentLevel`. The
    // change stands even if `checkLives` then refuses and no dialog opens.
    LevelHelper::changeCurrentLevel(level->id, stateID());
    const auto& info = context().flags().currentLevel;
    context().get<LevelReports>().clickLevelOnMap(level->id, key, info ? info->levelType() : "");
    if (!checkLives({{level->id}})) {
        return;
    }
    // A level within a node opens the node's dialog, so tapping either one leads to the same
    // place.
    if (const auto node = LevelHelper::getNodeDataByLevelId(level->id, key)) {
        showNodeStart(node, callback(&MapState::startGame), key);
    } else {
        showLevelStart(level, callback(&MapState::startGame), key);
    }
}

void MapState::selectNode(NodeData* node, bool /*isLocalLevel*/, Realm realm) {
    // The tutorial is asked about the level after the last one won: with 12 won last, about 13.
    // Outside the regular realm it isn't asked.
    if (Realms::isRegular() && context().one<TutorialMobile>().isShowLevelStartBlocked(
                                   WinProgress::getLastWinLevelId(context().flags().realm) + 1, false)) {
        return;
    }
    if (!node) {
        Log::info("MapState - selectNode | invalid nodeData");
    } else if (checkLives(node->levels)) {
        showNodeStart(node, callback(&MapState::startGame), realmOrCurrent(realm));
    }
}

void MapState::showLevelStart(LevelData* level, const StartHandler& onStart, Realm realm) {
    if (context().get<Dialogs>().getDialogByClass<LevelStartMobile>()) {
        return;
    }
    Ref<DialogMobile> dialog;
    // A level can carry several task flags, so the order of these tests decides: one with both the
    // jigsaw and the boss flag gets the jigsaw dialog.
    if (hasTask(*level, GameTasksMobile::TASK_FLAG_JIGSAW)) {
        dialog = make<LevelStartJigsaw>();
    } else if (hasTask(*level, GameTasksMobile::TASK_FLAG_BOSS_TASK)) {
        // The soft currency flag alone isn't enough for the dialog of its own below; `isLevelLul`
        // has to agree for this level and realm, or the common dialog is used.
        dialog = make<LevelStartBoss>();
    } else if (hasTask(*level, GameTasksMobile::TASK_FLAG_GAME_SOFT_CURRENCY) &&
               GameTasksMobile::isLevelLul(level->id, realmOrCurrent(realm))) {
        dialog = make<LevelStartMobile>(SoftCurrencyDialogsCustomViewNames::LEVEL_START);
    } else {
        dialog = make<LevelStartMobile>();
    }
    context().get<Dialogs>().addDialog(dialog, Dialogs::CONFIGURED_PRIORITY, onStart, level);
}

// `onStart` and `realm` matter only to nodes of levels and bosses; the other two kinds are handed
// to `MapRealms`, which gets no start handler.
void MapState::showNodeStart(NodeData* node, const StartHandler& onStart, Realm realm) {
    if (node->type == NodeData::NODE_TYPE_REALM) {
        showNodeStartRealm(node->realm);
    } else if (node->type == NodeData::NODE_TYPE_OPTIONAL) {
        playOptionalLevel(*node);
    } else if (node->type == NodeData::NODE_TYPE_LEVELS || node->type == NodeData::NODE_TYPE_BOSS) {
        showNodeStartLevel(node, onStart, realm);
    } else {
        Log::error("Invalid node type: " + node->type);
    }
}

void MapState::showNodeStartRealm(Realm realm) {
    // A node that names no realm, or this state's own `ID`, leads nowhere.
    if (realm.empty() || realm == ID) {
        return;
    }
    context().get<MapRealms>().enterEpisode(realm);
}

void MapState::playOptionalLevel(const NodeData& node) {
    const int available = context().get<MapRealms>().availableOptionalLevels(node.levels);
    // The available levels are counted from the end of the list: with five levels and 2 available,
    // index 5 - 2 = 3 is played, the fourth. The bounds keep the index inside the list, and a
    // count of 0, the default answer of `MapRealms`, plays nothing.
    if (available > 0 && available <= std::ssize(node.levels)) {
        context().get<MapRealms>().playOptionalLevel(node.levels[node.levels.size() - available]);
    }
}

void MapState::showNodeStartLevel(NodeData* node, const StartHandler& onStart, Realm realm) {
    const auto found = LevelHelper::getNodeLevelsData(node->levels, nullptr, realm);
    // A finished node opens no dialog. An empty list stops here too, since 0 >= 0, so
    // `levels.back()` below has an element to return.
    if (!found || found->completeLevelsCount >= std::ssize(found->levelsData)) {
        return;
    }
    const auto& levels = found->levelsData;
    const auto next = std::ranges::find_if(levels, [](const auto& level) { return level->isCurrentLevel; });
    // Without a level marked as current, the last one stands in. The chosen level decides the kind
    // of dialog and is passed on to it.
    const Ref<LevelData> level = next == levels.end() ? levels.back() : *next;

    const bool isJigsaw = hasTask(*level, GameTasksMobile::TASK_FLAG_JIGSAW);
    // A single jigsaw needs no node dialog; `showLevelStart` finds the same flag and opens
    // `LevelStartJigsaw`.
    if (isJigsaw && levels.size() == 1) {
        showLevelStart(level, onStart, realm);
        return;
    }
    // Gives "Jigsaw" in the regular realm, "Jigsaw" plus the alias in another, the alias alone for
    // other tasks there, and an empty name for a plain node of the regular realm. The dialogs'
    // second argument tells whether there is a name.
    const std::string viewName =
        (isJigsaw ? "Jigsaw" : "") + (Realms::isRegular(realm) ? "" : Realms::getRealmAlias(realm));
    Ref<DialogMobile> dialog;
    if (Realms::isBackgroundEpisodeServer(realm)) {
        dialog = context().get<MapServices>().makeServerEpisodeNodeDialog(viewName, !viewName.empty());
    }
    // Still null outside the server's background episodes, and also within them when the service
    // has no dialog to offer, as with the default `MapServices`.
    if (!dialog) {
        dialog = make<NodeDialogCombined>(viewName, !viewName.empty());
    }
    context().get<Dialogs>().addDialog(dialog, Dialogs::CONFIGURED_PRIORITY, onStart, level, node, realm);
}

} // namespace skyrowan
