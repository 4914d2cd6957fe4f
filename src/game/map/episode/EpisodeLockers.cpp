/*
 * Builds and removes what bars the way on the map: content lockers over closed episodes and
 * between neighbours, and helpers' blocks at gate levels. Both kinds are placed from the tops of
 * the episodes in the map's built window and put into layers of its lobby controller, while the
 * lists here keep them for opening, updating and removal. Each build first removes its own kind,
 * so it can be repeated. The episode being opened is worked out first, since it decides the
 * camera's lift and which locker goes to the active layer.
 */
#include "game/map/episode/EpisodeLockers.h"

#include "game/map/EpisodeView.h"
#include "game/map/LobbyLayersController.h"
#include "game/map/decorations/EpisodeContentLocker.h"
#include "game/map/markers/EpisodeHelpersBlock.h"
#include "game/map/markers/LevelView.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/map/EpisodeData.h"
#include "game/records/map/LevelData.h"
#include "game/records/map/UnlockHelpersBlockData.h"
#include "game/rules/goals/flow/AfterLevel.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Realms.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/layout/LayoutHelper.h"
#include "game/shell/layout/LayoutVars.h"
#include "game/shop/Shop.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr int UNLOCK_LEVELS_ITEM = 10;
constexpr int FRIENDS_TO_OPEN_GATE = 3;

// Without the shop item the gates count as not free, so they are still built.
bool areGatesFree() {
    const auto item = context().get<Shop>().getItemById(UNLOCK_LEVELS_ITEM);
    return item && item->cost() == 0;
}

} // namespace

void EpisodeLockers::buildContentLockers() {
    removeContentLockers();
    const int opening = episodeBeingOpened();
    // With no episode being opened, the camera keeps the lift it had; nothing here sets it back to
    // zero.
    if (opening > 0) {
        _map._camera.setFocusLift(focusDisplacementFor(opening));
    }
    for (const auto& episode : _map.builtEpisodes(false)) {
        const int id = episode->episodeId;
        // The episode being opened gets its locker even if its record already says open, so that
        // there is something to open before the player's eyes.
        if (!episode->isOpen || id == opening) {
            addContentLocker(EpisodeContentLocker::EPISODES_LOCKER, id, _map.topOfEpisode(id - 1),
                             id == opening ? LobbyLayersController::EPISODE_CONTENT_LOCKER_ACTIVE
                                           : LobbyLayersController::EPISODE_CONTENT_LOCKER);
        }
        // The gate stands the gap's height above the top of its episode, and the last episode has
        // none, as nothing follows it. For episode 3 the cloud is placed at topOfEpisode(2) and
        // the gate at topOfEpisode(3) less the gap.
        if (id != _map.episodeCount() && !areGatesFree()) {
            addContentLocker(EpisodeContentLocker::BETWEEN_EPISODES, id,
                             _map.topOfEpisode(id) - _map._config->episodeGap,
                             LobbyLayersController::EPISODE_CONTENT_LOCKER);
        }
    }
}

// A fresh win on the regular map takes precedence over the episode that the map holds as opened.
// If level 30 was such a win and passes isEpisodeLevel, the result is the episode of level 31. The
// realm comes from the background flag, or from the level just played when that flag is empty.
int EpisodeLockers::episodeBeingOpened() const {
    std::string realm = context().flags().realmBackground;
    if (realm.empty()) {
        realm = context().get<AfterLevel>().ingameRealm();
    }
    if (Realms::isRegular(realm) && WinProgress::isNewLevelComplete()) {
        const int lastWon = WinProgress::getLastWinLevelId(Realms::REGULAR);
        if (WinProgress::isEpisodeLevel(lastWon)) {
            return WinProgress::getEpisodeIdByLevelId(lastWon + 1);
        }
    }
    return _map._openedEpisodeId;
}

// How far the camera is lifted, in the map's own units. The id must be at least 1, because it
// indexes the factors from zero; the caller checks this.
double EpisodeLockers::focusDisplacementFor(int episodeId) const {
    const auto& factors = _map._config->focusDisplacementCoefficients;
    if (factors.empty() || _map._episodesData.empty()) {
        const int side =
            DisplayManager::isLandscapeOrientation() ? DisplayManager::stageHeight() : DisplayManager::stageWidth();
        // Without factors the lift is a share of the screen's side, divided by the map's scale:
        // 0.5 of 1000 at a scale of 2 gives 250.
        return _map._config->focusDisplacementBetweenEpisodes * side / _map._multiresolutionScale;
    }
    if (episodeId > _map.episodeCount()) {
        return 0;
    }
    // Tops decrease from one episode to the next, so the span is positive. With tops at -1000 and
    // -2500 it is 1500, and a factor of 0.4 lifts by 600. An episode past the end of the factors
    // takes the whole span.
    const double span = _map.topOfEpisode(episodeId - 1) - _map.topOfEpisode(episodeId);
    return episodeId <= std::ssize(factors) ? span * factors[episodeId - 1] : span;
}

void EpisodeLockers::addContentLocker(const std::string& type, int episodeId, double y, std::string_view layer) {
    const auto locker = make<EpisodeContentLocker>(type, episodeId);
    locker->setY(y);
    _map._lobbyLayersController->addChildAtLayer(locker, layer);
    _contentLockers.push_back(locker);
}

void EpisodeLockers::removeContentLockers() {
    // The list is emptied before the first locker is disposed of, so nothing that runs during the
    // loop can find a half-removed one in it.
    for (const auto& locker : std::exchange(_contentLockers, {})) {
        _map._lobbyLayersController->removeChild(locker);
        locker->dispose();
    }
}

void EpisodeLockers::open(int episodeId, Callback<> onOpen) {
    // Takes the first locker with this id. A cloud is added before the gate of the same episode,
    // so where both stand the cloud is the one opened.
    const auto locker = std::ranges::find(_contentLockers, episodeId, [](const auto& one) { return one->episodeId(); });
    if (episodeId > 0 && locker != _contentLockers.end()) {
        (*locker)->open(std::move(onOpen));
    } else {
        onOpen();
    }
}

// Unlike open, this reaches every locker with the id, the cloud and the gate alike.
void EpisodeLockers::reinit(int episodeId) {
    for (const auto& locker : _contentLockers) {
        if (episodeId > 0 && locker->episodeId() == episodeId) {
            locker->reinit();
        }
    }
}

void EpisodeLockers::buildHelpersBlocks() {
    removeHelpersBlocks();
    if (DebugSwitches::isIntegrationMode()) {
        UnlockLevelsController::update();
    }
    const auto gates = UnlockLevelsController::helpersBlocksData();
    if (gates.empty()) {
        return;
    }
    for (const auto& episode : _map.builtEpisodes(true)) {
        for (const auto& gate : gates) {
            // A gate gets a block only if its level belongs to an episode of the built window; the
            // other gates wait until a rebuild brings theirs in.
            const auto isAtGate = [&](const auto& level) { return level->id == gate->levelId; };
            if (gate->enabled && std::ranges::any_of(episode->levelsData, isAtGate)) {
                addHelpersBlock(*gate, episode->episodeId);
            }
        }
    }
    // Checked after the blocks are placed, and only when there are gates at all, because the
    // method returns early without them.
    if (UnlockLevelsController::getUnlockHelpersCount() >= FRIENDS_TO_OPEN_GATE) {
        UnlockLevelsController::unlockLevels();
    }
}

void EpisodeLockers::addHelpersBlock(const UnlockHelpersBlockData& gate, int episodeId) {
    const auto description = LayoutHelper::getBlockDescription(LayoutHelper::EPISODE_HELPERS_BLOCK);
    if (!description) {
        return;
    }
    const auto block = make<EpisodeHelpersBlock>(
        episodeId, gate.levelId, WinProgress::getLastWinLevelId(context().flags().realm), gate.isActive);
    const LevelView* marker = _map.getLevelView(gate.levelId);
    const auto frame = LayoutHelper::createScreenRelativeBlock(description);
    frame->addElement(block, true);
    frame->alignElement(Align::LEFT, Align::TOP);
    // Follows the size of the level's marker, or 1 when the marker is not built, and divides by
    // the map's scale to offset it: 0.8 * 1.5 / 2 gives 0.6.
    frame->setScale(_map._config->scaleEpisodeLocker * (marker ? marker->scaleX() : 1) / _map.scaleX());
    frame->setX(gate.x);
    // The gate's y is counted from the line where its episode's own gate stands, the gap above the
    // top.
    frame->setY(gate.y + _map.topOfEpisode(episodeId) - _map._config->episodeGap);
    _map._lobbyLayersController->addChildAtLayer(frame, LobbyLayersController::HELPERS_BLOCK);
    block->activate();
    _helpersBlocks.push_back(block);

    // Episode ids start at 1 and the vector at 0, so index episodeId is the next episode: for
    // episode 3 it is episode 4. The count is compared first to keep the index in range.
    const bool isNextOpen = episodeId < _map.episodeCount() && _map._episodesData[episodeId]->isOpen;
    if (isNextOpen && gate.levelId <= WinProgress::getLastWinLevelId(Realms::REGULAR)) {
        block->openAnimation();
    }
}

void EpisodeLockers::removeHelpersBlocks() {
    for (const auto& block : std::exchange(_helpersBlocks, {})) {
        block->deactivate();
        // The layer holds the frame, not the block, so the frame is what must be taken out. The
        // reference keeps it alive between its removal and its disposal.
        if (const Ref<DisplayObject> frame = block->parent()) {
            _map._lobbyLayersController->removeChild(frame);
            frame->dispose();
        }
    }
}

void EpisodeLockers::updateHelpersBlocks() {
    for (const auto& block : _helpersBlocks) {
        if (block->isCurrent()) {
            block->update();
        }
    }
}

void EpisodeLockers::clear() {
    removeContentLockers();
    removeHelpersBlocks();
}

} // namespace skyrowan
