/*
 * Places reward boxes beside levels of the main map that are still to be won, and shows the box of
 * a freshly won level when its event comes. A build works out the common box width, copies the
 * helper's records and creates the views; the later animation relies on that width and those
 * records. Views are added to those already held, so clear must come before another build.
 */
#include "game/map/episode/EpisodeRewardBoxes.h"

#include "engine/core/Numbers.h"
#include "foundation/config/Config.h"
#include "game/map/EpisodeView.h"
#include "game/map/LobbyLayersController.h"
#include "game/map/rewardBoxes/RewardBoxView.h"
#include "game/player/LevelHelper.h"
#include "game/player/levels/RewardBoxData.h"
#include "game/player/levels/RewardBoxHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/map/EpisodeData.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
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

void EpisodeRewardBoxes::build() {
    if (!Realms::isRegular(context().flags().realm)) {
        return;
    }
    // The template background fitted into the map's, keeping its shape.
    const EpisodeViewConfig& config = *_map.config();
    // The smaller ratio wins, so neither side overflows: a 500 by 1000 template in a 1000 by 3000
    // map gives min(2, 3) = 2 and a fitted width of 1000.
    const double fit = std::min(static_cast<double>(config.bgWidth) / config.templateBgWidth,
                                static_cast<double>(config.bgHeight) / config.templateBgHeight);
    const double fittedWidth = config.templateBgWidth * fit;
    const Value block = DialogView::configOf(RewardBoxView::VIEW_NAME);
    // With a fitted width of 1000, a configured width of 0.2 gives 1000 * 1.25 * 0.2 = 250.
    // Without a configuration it is a quarter, rounded down: 1003 also gives 250.
    _boxWidth = block ? fittedWidth * BOX_WIDTH_FACTOR * block["width"].toNumber()
                      : static_cast<double>(toInt32(fittedWidth) >> 2);
    // A developer who edits the boxes' places sees them at each rebuild.
    if (DebugSwitches::isIntegrationMode()) {
        context().one<RewardBoxHelper>().updateData();
    }
    _data = context().one<RewardBoxHelper>().rewardBoxesData();
    for (const Ref<RewardBoxData>& box : _data) {
        if (!box || box->level <= lastWonOnMainMap()) {
            continue;
        }
        const Ref<EpisodeData> episode = LevelHelper::getEpisodeByLevel(box->level);
        if (!episode || !episode->isOpen) {
            // Ends the whole loop, which relies on the records being in ascending order of level:
            // any after this one get no box.
            break;
        }
        _views.push_back(create(box));
    }
    if (RewardBoxHelper::rewardBox().reward > 0) {
        _listener.listen(context().bus(), GameEvents::GET_LEVEL_REWARD_BOX,
                         callback(&_map, &EpisodeView::showRewardAnimation));
    }
}

void EpisodeRewardBoxes::clear() {
    _listener.cancel();
    while (!_views.empty()) {
        // The reference keeps the box alive after it leaves the list, so it is disposed of only
        // once views() no longer shows it.
        const Ref<RewardBoxView> box = _views.back();
        _views.pop_back();
        box->dispose();
    }
}

void EpisodeRewardBoxes::showRewardAnimation() {
    if (!WinProgress::isNewLevelComplete()) {
        return;
    }
    // One win is shown once: a second event finds no listener until the next build.
    _listener.cancel();
    const int won = lastWonOnMainMap();
    // The build passed this level over as already won (with 20 won, 20 <= 20 is skipped), so its
    // box has to be created now.
    const auto found =
        std::ranges::find_if(_data, [won](const RewardBoxData* box) { return box && box->level == won; });
    if (found == _data.end()) {
        return;
    }
    const Ref<RewardBoxView> box = create(*found);
    box->showRewardAnimation();
    // Kept with the others so that clear disposes of it too.
    _views.push_back(box);
}

Ref<RewardBoxView> EpisodeRewardBoxes::create(Ref<RewardBoxData> data) {
    const Ref<EpisodeData> episode = LevelHelper::getEpisodeByLevel(data->level);
    const double offset = episode ? _map.topOfEpisode(episode->episodeId) : 0;
    const auto box = make<RewardBoxView>(data);
    box->moveTo(data->x, data->y + offset);
    // Scales every box to the common width: one 200 wide with a target of 250 gets 1.25. A box
    // without width keeps its scale, which avoids dividing by zero.
    if (box->width() > 0) {
        const double scale = _boxWidth / box->width();
        box->setScale(scale);
    }
    _map._lobbyLayersController->addChildAtLayer(box, LobbyLayersController::REWARD_BOX);
    return box;
}

} // namespace skyrowan
