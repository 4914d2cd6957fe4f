#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/map/graphics/MapGraphicManager.h"
#include "game/ui/dialogs/DialogManager.h"
#include "playtest/bench/Scenes.h"

namespace skyrowan {
namespace {

/// Far enough on that the window holds episodes on either side.
constexpr int LEVEL = 8;
constexpr int SWIPES = 12;
/// Clear of the panels down the left side, in the stage's points of a 540 wide screen.
constexpr double FINGER_X = 0.85;

EpisodeView* map() {
    MapStateView* view = MapStateView::shown();
    return view ? view->currentEpisodeView() : nullptr;
}

} // namespace

void playMapScene(FrameMeter& meter) {
    meter.launchAtLevel(LEVEL);
    meter.await("the map", [] { return map() && !DialogManager::isLocked(); });
    meter.wait(2);
    DialogManager::instance().hideAllDialogs(true);
    meter.wait(1);
    const double width = meter.stage().stageWidth();
    const double height = meter.stage().stageHeight();
    const Point high{width * FINGER_X, height * 0.25};
    const Point low{width * FINGER_X, height * 0.75};
    meter.startMeasuring();
    for (int swipe = 0; swipe < SWIPES; ++swipe) {
        // Flicks down the map and back, each followed by its glide.
        meter.drag(swipe % 2 == 0 ? high : low, swipe % 2 == 0 ? low : high, 0.15);
        meter.waitUntil([] { return !map()->isScrolling(); }, 3);
    }
    meter.setSceneField("episodesBuilt", static_cast<int>(map()->builtEpisodeIds().size()));
    meter.setSceneField("episodes", map()->episodeCount());
}

} // namespace skyrowan
