/*
 * Finds the current screen's episode view afresh at each call and reads its measures, so nothing
 * is cached here and a state that is no map gives 0 or an empty list.
 */
#include "game/map/graphics/ShownMap.h"

#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/shell/MobileRoot.h"

namespace skyrowan {
namespace {

EpisodeView* shownView() {
    const auto* screen =
        as<MapStateView>(MobileRoot::hasInstance() ? MobileRoot::instance().getCurrentStateView() : nullptr);
    return screen ? screen->currentEpisodeView() : nullptr;
}

} // namespace

double ShownMap::backgroundWidth() {
    return shownView() ? shownView()->backgroundWidth() : 0;
}

std::vector<double> ShownMap::episodeTops() {
    const EpisodeView* view = shownView();
    if (!view) {
        return {};
    }
    std::vector<double> tops = view->episodesYPositions();
    for (double& top : tops) {
        // A stored position of 500 with a displacement of 200 comes out as 300.
        top -= view->posYDisplacement();
    }
    return tops;
}

} // namespace skyrowan
