/*
 * Puts reward boxes on the main map at the levels still ahead and plays the reward animation for a
 * box whose level has just been won. `initRewardBoxes()` computes the common box width first,
 * because `createRewardBox()` scales by it, and then builds the views. If a reward is waiting it
 * also listens for the event that leads to `showRewardAnimation()`, which builds the won level's
 * box anew, as the first pass skips levels already won.
 */
#include "engine/core/Numbers.h"
#include "foundation/config/Config.h"
#include "game/map/EpisodeData.h"
#include "game/map/EpisodeView.h"
#include "game/map/LobbyLayersController.h"
#include "game/map/rewardBoxes/RewardBoxView.h"
#include "game/player/LevelHelper.h"
#include "game/player/levels/RewardBoxData.h"
#include "game/player/levels/RewardBoxHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/session/DebugSwitches.h"
#include "game/session/GVars.h"
#include "game/session/GameEvents.h"
#include "game/shell/Realms.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr double BOX_WIDTH_FACTOR = 1.25;

int lastWonOnMainMap() {
    return WinProgress::getLastWinLevelId(Realms::REGULAR);
}

} // namespace

void EpisodeView::initRewardBoxes() {
    if (!Realms::isRegular(GVars::realm())) {
        return;
    }
    // The template background fitted into the map's, keeping its shape.
    const double fit = std::min(static_cast<double>(_config->bgWidth) / _config->templateBgWidth,
                                static_cast<double>(_config->bgHeight) / _config->templateBgHeight);
    const double fittedWidth = _config->templateBgWidth * fit;
    const Value block = DialogView::configOf(RewardBoxView::VIEW_NAME);
    // With a template of 1000 by 2000 and a map of 500 by 1500, `fit` is 0.5 and the fitted width
    // 500. A configured width of 0.1 then gives 500 * 1.25 * 0.1 = 62.5; without a block the width
    // is a quarter, 125.
    _rewardBoxWidth = block ? fittedWidth * BOX_WIDTH_FACTOR * block["width"].toNumber()
                            : static_cast<double>(toInt32(fittedWidth) >> 2);
    // A developer who edits the boxes' places sees them at each rebuild.
    if (DebugSwitches::isIntegrationMode()) {
        RewardBoxHelper::instance().updateData();
    }
    _rewardBoxesData = RewardBoxHelper::instance().rewardBoxesData();
    for (const Ref<RewardBoxData>& box : _rewardBoxesData) {
        if (!box || box->level <= lastWonOnMainMap()) {
            continue;
        }
        const Ref<EpisodeData> episode = LevelHelper::getEpisodeByLevel(box->level);
        // Ends the loop rather than skipping one box, so boxes later in the list get no view
        // either. This relies on the list running in order of level.
        if (!episode || !episode->isOpen) {
            break;
        }
        _rewardBoxViews.push_back(createRewardBox(box));
    }
    if (RewardBoxHelper::reward() > 0) {
        _rewardBoxListener.listen(GVars::eventDispatcherMobile(), GameEvents::GET_LEVEL_REWARD_BOX,
                                  callback(this, &EpisodeView::showRewardAnimation));
    }
}

void EpisodeView::showRewardAnimation() {
    // Checked before the listener is cancelled, so an event that comes without a new win leaves it
    // in place for a later one.
    if (!WinProgress::isNewLevelComplete()) {
        return;
    }
    _rewardBoxListener.cancel();
    const int won = lastWonOnMainMap();
    const auto found =
        std::ranges::find_if(_rewardBoxesData, [won](const RewardBoxData* box) { return box && box->level == won; });
    if (found == _rewardBoxesData.end()) {
        return;
    }
    const Ref<RewardBoxView> box = createRewardBox(*found);
    box->showRewardAnimation();
    _rewardBoxViews.push_back(box);
}

Ref<RewardBoxView> EpisodeView::createRewardBox(Ref<RewardBoxData> data) {
    const Ref<EpisodeData> episode = LevelHelper::getEpisodeByLevel(data->level);
    const double offset = episode ? topOfEpisode(episode->episodeId) : 0;
    const auto box = make<RewardBoxView>(data);
    // The box's `y` counts from the top of its episode: with `y` 300 in an episode that starts at
    // 2000 it lands at 2300.
    box->moveTo(data->x, data->y + offset);
    if (box->width() > 0) {
        // One factor for both axes keeps the box's shape; a width of 0 is left unscaled, as it
        // would divide by zero.
        const double scale = _rewardBoxWidth / box->width();
        box->setScale(scale);
    }
    _lobbyLayersController->addChildAtLayer(box, LobbyLayersController::REWARD_BOX);
    return box;
}

void EpisodeView::clearRewardBoxViews() {
    while (!_rewardBoxViews.empty()) {
        // The local reference keeps the view alive after it leaves the list and until `dispose()`
        // has run.
        const Ref<RewardBoxView> box = _rewardBoxViews.back();
        _rewardBoxViews.pop_back();
        box->dispose();
    }
}

} // namespace skyrowan
