/*
 * Plays a plain level far enough to have three booster slots, then checks how the slots are filled
 * and what taps on them do. Boosters are charged to the user model first, and the panel is then
 * read through the current state view. The tap test follows one chain: a tap arms a booster and
 * dims the screen, a tap on another slot moves the arming there, and a second tap on the armed
 * slot cancels it. Bus events recorded along the way prove the order.
 */
#include "game/level/hud/BoostersPanel.h"
#include "engine/display/Stage.h"
#include "game/board/TurnState.h"
#include "game/level/PlainLevel.h"
#include "game/level/hud/BoosterSlot.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/BoosterDecoration.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/states/StateView.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/Spotlight.h"
#include "support/Harness.h"

#include <cstdlib>

namespace skyrowan {
namespace {

/// After the level that unlocks the last of the three boosters.
constexpr int LEVEL = 24;

class BoostersPanelTest : public HarnessTest {
protected:
    BoostersPanelTest() : HarnessTest({.boot = Boot::Nothing, .render = true}) {}

    void play() {
        launchIntoLevel(LEVEL, plainLevel(LEVEL));
        ASSERT_TRUE(await("a turn", [] {
            return context().level().initialized && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN;
        }));
        wait(1);
    }

    // The charge goes to the user model, and updateUser() then brings the boosters in line with
    // it; the counts and slots are read after both steps.
    static void stock(int id, int count) {
        Main::userModel()->chargeBooster(id, count, "test");
        BoosterMobile::updateUser();
    }

    static BoostersPanel& panel() {
        return *as<BoostersPanel>(
            MobileRoot::instance().getCurrentStateView()->panels()->getPanelController("BoostersPanel"));
    }

    // A decoration layer may exist without being shown, so it counts as dimming only while it has
    // a parent and contains a spotlight.
    static bool isDimmed() {
        Sprite* layer = BoosterMobile::decoration().view();
        return layer && layer->parent() && Search(layer).topmost<Spotlight>();
    }

    /// For a look at the screen: SKYROWAN_PICTURES names a folder.
    void picture(std::string_view name) {
        if (const char* folder = std::getenv("SKYROWAN_PICTURES")) {
            savePicture(std::filesystem::path(folder) / fmt::format("{}.png", name));
        }
    }

    std::vector<std::string> events;
    Scope scope;

    void record() {
        for (const EventName name : {BoosterEvent::BOOSTER_CANCELED, BoosterEvent::BOOSTER_SELECTED}) {
            // The name is captured by value because the listener runs long after the loop variable
            // is gone.
            scope.listen(context().bus(), name, callback([this, name](BoosterMobile& booster) {
                             events.push_back(fmt::format("{} {}", name.text(), booster.id()));
                         }));
        }
    }
};

TEST_F(BoostersPanelTest, SlotsFillFromTheLeftInTheOrderOfTheirUnlocking) {
    play();
    stock(1, 2);
    stock(120, 1);
    picture("panel");
    const auto& slots = panel().slots();
    ASSERT_EQ(slots.size(), 3U);
    std::vector<int> ids;
    for (const auto& slot : slots) {
        // An empty slot is recorded as -1, so it shows up in the comparison below instead of being
        // dereferenced.
        ids.push_back(slot->booster() ? slot->booster()->id() : -1);
    }
    // Booster 122 has its slot although this test charges none of it: a slot depends on the
    // unlocking, not on the stock.
    EXPECT_THAT(ids, testing::ElementsAre(1, 120, 122));
    EXPECT_LT(slots[0]->view()->x(), slots[2]->view()->x());
    // The ring that a finger aims at fills 107 of a slot picture's 128 pixels; the target is 88 pixels of a 720-wide
    // screen.
    for (const auto& slot : slots) {
        const auto rings =
            Search(slot->view()).all<DisplayObject>([](const auto& each) { return each.name() == "bg"; });
        ASSERT_EQ(rings.size(), 1U);
        const Stage& stage = *slot->view()->stage();
        // Scaled to a 720-wide stage, the picture must be at least 88 * 128 / 107, about 105.3
        // pixels high; on a 1440-wide stage that is about 210.6.
        EXPECT_GE(rings[0]->getBounds(&stage).height * 107 / 128 * 720 / stage.stageWidth(), 88);
    }
    EXPECT_EQ(panel().getSlotByBoosterId(-1), nullptr);
}

TEST_F(BoostersPanelTest, ATapArmsAndDimsASecondBoosterTakesOverAndACancelClearsTheScreen) {
    play();
    stock(1, 2);
    stock(120, 1);
    record();
    tap(panel().getSlotByBoosterId(1)->view());
    wait(1);
    picture("armed");
    EXPECT_TRUE(BoosterMobile::getBoosterByType(1)->activated());
    EXPECT_TRUE(isDimmed());

    wait(0.6);
    tap(panel().getSlotByBoosterId(120)->view());
    wait(1);
    EXPECT_FALSE(BoosterMobile::getBoosterByType(1)->activated());
    EXPECT_TRUE(BoosterMobile::getBoosterByType(120)->activated());
    EXPECT_TRUE(isDimmed());

    wait(0.6);
    // The same slot again: tapping an armed booster cancels it.
    tap(panel().getSlotByBoosterId(120)->view());
    wait(1);
    EXPECT_FALSE(BoosterMobile::getBoosterByType(120)->activated());
    EXPECT_FALSE(isDimmed());
    // On a takeover the old booster is cancelled before the new one is selected, and the order is
    // part of the check.
    EXPECT_THAT(events, testing::ElementsAre("boosterSelected 1", "boosterCanceled 1", "boosterSelected 120",
                                             "boosterCanceled 120"));
    // Arming takes nothing from the stock: the 2 charged at the start are still there after the
    // cancel.
    EXPECT_EQ(BoosterMobile::getBoosterByType(1)->count(), 2);
}

} // namespace
} // namespace skyrowan
