#include "engine/core/Json.h"
#include "engine/host/Files.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/map/graphics/MapGraphicManager.h"
#include "game/session/Context.h"
#include "game/ui/dialogs/Dialogs.h"
#include "playtest/bench/Scenes.h"

namespace skyrowan {
namespace {

/// Far enough on that the window holds episodes on either side.
constexpr int DEFAULT_LEVEL = 8;
constexpr auto GAME_SETTINGS = "configs/android/gameConfigs/gameSettingsConfig.json";

int playerLevel = DEFAULT_LEVEL;
constexpr int SWIPES = 12;
/// Clear of the panels down the left side, in the stage's points of a 540 wide screen.
constexpr double FINGER_X = 0.85;

EpisodeView* map() {
    MapStateView* view = MapStateView::shown();
    return view ? view->currentEpisodeView() : nullptr;
}

/// The episode of a level by the package's list of the episodes' last levels, which the game reads only once it runs.
int episodeOf(FrameMeter& meter, int level) {
    const auto text = meter.host().files().read(GAME_SETTINGS);
    const Value lastLevels = text ? Json::parse(*text)["episodeLevels"] : Value();
    int episode = 1;
    for (std::size_t index = 0; index < lastLevels.size() && lastLevels[index].toInt() < level; ++index) {
        ++episode;
    }
    return episode;
}

} // namespace

void setMapSceneLevel(int level) {
    playerLevel = level;
}

void playMapScene(FrameMeter& meter) {
    meter.launchAtLevel(playerLevel, episodeOf(meter, playerLevel));
    meter.await("the map", [] { return map() && !context().get<Dialogs>().isLocked(); });
    meter.wait(2);
    context().get<Dialogs>().hideAllDialogs(true);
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
