#include "engine/core/Json.h"
#include "engine/host/Files.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/level/hud/BoosterSlot.h"
#include "game/level/hud/BoostersPanel.h"
#include "game/level/hud/GameHelpersPanel.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/states/StateView.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

struct Screen {
    int width;
    int height;
};

/// The bar at the bottom of a boss level, where the settings button, three boosters and the helpers' slots, the
/// level's large one and a column of small ones, stand side by side.
class BottomBarTest : public HarnessTest, public testing::WithParamInterface<Screen> {
protected:
    BottomBarTest()
        : HarnessTest({.boot = Boot::Nothing, .host = {.width = GetParam().width, .height = GetParam().height}}) {
        const auto text = host().files().read("levels/android/bosses.json");
        const Value level = Json::parse(text.value())[0];
        launchIntoLevel(level["id"].toInt(), level);
        awaitTurn();
    }

    static StatePanels& panels() { return *MobileRoot::instance().getCurrentStateView()->panels(); }
};

TEST_P(BottomBarTest, NoBoosterReachesOverTheSettingsOrAHelper) {
    std::vector<std::pair<std::string, Rectangle>> neighbours{
        {"settings", Search(panels().getPanelView("SettingsPanel")).shownBounds()}};
    const DialogView& helpers = *panels().getPanelController(GameHelpersPanel::PANEL_NAME)->view();
    for (const auto& slot : helpers.getSpriteByName("helpers")->children()) {
        if (slot->visible()) {
            neighbours.emplace_back(slot->name(), Search(slot).shownBounds());
        }
    }
    ASSERT_GE(neighbours.size(), 3U) << "the level's helper and another beside it";
    const auto* boosters = as<BoostersPanel>(panels().getPanelController("BoostersPanel"));
    ASSERT_EQ(boosters->slots().size(), 3U);
    const Rectangle screen{0, 0, DisplayManager::stageWidth() + 1.0, DisplayManager::stageHeight() + 1.0};
    for (std::size_t index = 0; index < boosters->slots().size(); ++index) {
        const Rectangle booster = Search(boosters->slots()[index]->view()).shownBounds();
        EXPECT_TRUE(screen.contains(booster)) << "booster " << index;
        for (const auto& [name, bounds] : neighbours) {
            EXPECT_TRUE(screen.contains(bounds)) << name;
            EXPECT_FALSE(booster.intersects(bounds))
                << "booster " << index << " at " << booster.x << " to " << booster.right() << ", " << name << " at "
                << bounds.x << " to " << bounds.right();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, BottomBarTest,
                         testing::Values(Screen{540, 960}, Screen{720, 1600}, Screen{768, 1024}));

/// A level late enough for every helper to be unlocked, whose board fills its bottom row to the right edge.
class HelperSlotsTest : public HarnessTest {
protected:
    static constexpr int FULL_BOTTOM_ROW_LEVEL = 700;

    HelperSlotsTest() : HarnessTest({.boot = Boot::Nothing}) {
        launchIntoLevel(FULL_BOTTOM_ROW_LEVEL);
        awaitTurn();
    }
};

// The small slots of the unlocked helpers stood in a column that reached over the board's lower right corner.
TEST_F(HelperSlotsTest, NoHelperCoversACellOfTheBoard) {
    const auto& panels = *MobileRoot::instance().getCurrentStateView()->panels();
    const DialogView& helpers = *panels.getPanelController(GameHelpersPanel::PANEL_NAME)->view();
    const FieldMobile& field = *context().level().field;
    int slots = 0;
    for (const auto& slot : helpers.getSpriteByName("helpers")->children()) {
        if (!slot->visible()) {
            continue;
        }
        ++slots;
        const Rectangle bounds = Search(slot).shownBounds();
        for (const GridPoint cell : field.cells.points()) {
            const CellMobile* place = field.cells[cell];
            const auto cellBounds = place && !place->empty() ? field.getCellBounds(cell.x, cell.y) : std::nullopt;
            const Rectangle overlap = cellBounds ? bounds.intersection(*cellBounds) : Rectangle();
            // A sliver of a frame's shadow may touch the board's rim.
            EXPECT_FALSE(overlap.width > 2 && overlap.height > 2)
                << slot->name() << " over the cell " << cell.x << ", " << cell.y;
        }
    }
    EXPECT_EQ(slots, 6) << "every helper is unlocked";
}

} // namespace
} // namespace skyrowan
