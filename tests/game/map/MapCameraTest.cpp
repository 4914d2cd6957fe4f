#include "MapScreenFixture.h"

#include "game/map/personages/MapPersonage.h"
#include "game/map/personages/MapPersonagesController.h"
#include "game/ui/panels/PanelController.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/PackagedEpisodes.h"

namespace skyrowan {
namespace {

/// The map opened at a level: the player's marker and the heroine stand clear of the screen's panels.
class MapCameraTest : public MapScreenFixture, public testing::WithParamInterface<int> {
protected:
    std::vector<Rectangle> panelBounds() {
        std::vector<Rectangle> bounds;
        for (const auto& controller : MapStateView::shown()->panels()->controllers()) {
            if (const DialogView* view = controller->view().get(); view && view->stage() && view->visible()) {
                bounds.push_back(view->getBounds(&stage()));
            }
        }
        return bounds;
    }
};

// At 365 the road turns at the left edge, where the heroine and the marker stood under the column of buttons; at 1126
// she stood outside the marker, too near the edge for any scroll to clear her; at 800 she stood half off the right
// edge; at 7 she took her size after the map was cleared of the panels.
TEST_P(MapCameraTest, ThePlayersMarkerAndTheHeroineStandClearOfThePanelsAndWholeOnTheScreen) {
    const int level = GetParam();
    const PackagedEpisodes episodes({});
    if (level > episodes.lastLevel()) {
        GTEST_SKIP() << "the campaign does not reach level " << level;
    }
    launchAt(level, episodes.episodeOf(level));
    const Rectangle screen{0, 0, stage().stageWidth(), stage().stageHeight()};
    const Rectangle marker = map()->getLevelView(level)->getBounds(&stage());
    const Rectangle heroine = map()->personagesController()->mainPersonageView()->getBounds(&stage());
    const auto panels = panelBounds();
    ASSERT_GE(panels.size(), 3U);
    for (const Rectangle& panel : panels) {
        EXPECT_FALSE(panel.intersects(marker)) << "a panel covers the marker of level " << level;
        EXPECT_FALSE(panel.intersects(heroine)) << "a panel covers the heroine at level " << level;
    }
    EXPECT_TRUE(screen.contains(marker)) << "the marker of level " << level << " is cut by the screen's edge";
    EXPECT_TRUE(screen.contains(heroine)) << "the heroine at level " << level << " is cut by the screen's edge";
}

INSTANTIATE_TEST_SUITE_P(Levels, MapCameraTest, testing::Values(5, 7, 365, 800, 841, 1126));

} // namespace
} // namespace skyrowan
