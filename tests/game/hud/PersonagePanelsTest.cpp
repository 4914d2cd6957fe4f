/*
 * Launches real levels through the harness and checks which characters are on the stage beside the
 * board, and which animation the companion plays. The fixture boots nothing by itself, so each
 * test calls enter() first; only then is there a StateView for panel() to ask. Booster events go
 * straight to the context bus instead of through taps, and their effect is read from the skeletal
 * animation in the companion's view.
 */
#include "engine/core/Json.h"
#include "engine/host/Files.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/level/hud/PersonagePanel.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/shell/states/StateView.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

/// The real game in one level, and the characters that stand beside its board.
class PersonagePanelsTest : public HarnessTest {
protected:
    PersonagePanelsTest() : HarnessTest({.boot = Boot::Nothing, .host = {.width = 720, .height = 1280}}) {}

    void enter(int levelId, const Value& level = {}) {
        launchIntoLevel(levelId, level);
        awaitTurn();
    }

    PersonagePanel* panel(std::string_view name) const {
        return as<PersonagePanel>(find<StateView>()->panels()->getPanelController(name));
    }

    /// The panel made its character and shows its view on the stage.
    bool shows(std::string_view name) const {
        // A missing panel, a panel without a character and a view off the stage all read as false,
        // so a negative check does not tell which of them applied.
        const PersonagePanel* found = panel(name);
        return found && found->personage() && found->view() && found->view()->stage();
    }

    static void send(EventName name) {
        BoosterEvent event(name, BoosterMobile::getBoosterByType(1).get());
        context().bus().dispatchEvent(event);
    }
};

class CompanionByLevel : public PersonagePanelsTest, public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(CompanionByLevel, StandsBesideTheHeroineOnceABoosterCanBeUsedInTheLevel) {
    const auto [levelId, isShown] = GetParam();
    enter(levelId);
    EXPECT_TRUE(shows("MainPersonagePanel"));
    EXPECT_EQ(shows("SecondaryPersonagePanel"), isShown) << levelId;
    EXPECT_FALSE(shows("BossPersonagePanel"));
}

// The first in-level booster is unlocked when level 10 is won, so it can be used from level 11 on.
INSTANTIATE_TEST_SUITE_P(Levels, CompanionByLevel,
                         testing::Values(std::pair(3, false), std::pair(10, false), std::pair(11, true),
                                         std::pair(14, true)));

TEST_F(PersonagePanelsTest, TheCompanionStirsWhileABoosterIsArmedAndRestsAfterwards) {
    enter(11);
    const PersonagePanel* companion = panel("SecondaryPersonagePanel");
    // Fatal checks, because the lines below dereference the view and then the animation.
    ASSERT_TRUE(companion && companion->view());
    const auto* animation = as<SkeletalAnimation>(companion->view()->getAnimationByName("background.personage"));
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->skeletonName(), "bearCub");
    EXPECT_EQ(animation->playingAnimationName(), "idle");
    // Selecting comes twice so that both ways out, cancelling and applying, are seen to lead from
    // "whisk" back to "idle".
    for (const auto& [event, played] :
         {std::pair(BoosterEvent::BOOSTER_SELECTED, "whisk"), std::pair(BoosterEvent::BOOSTER_CANCELED, "idle"),
          std::pair(BoosterEvent::BOOSTER_SELECTED, "whisk"), std::pair(BoosterEvent::BOOSTER_APPLIED, "idle")}) {
        send(event);
        wait(0.1);
        EXPECT_EQ(animation->playingAnimationName(), played) << event.text();
    }
}

TEST_F(PersonagePanelsTest, ABossLevelShowsTheBossAndNoCompanion) {
    // The first record of the file supplies both the level and its id, so no boss level number is
    // fixed here.
    const Value level = Json::parse(host().files().read("levels/android/bosses.json").value())[0];
    enter(level["id"].toInt(), level);
    EXPECT_TRUE(shows("MainPersonagePanel"));
    EXPECT_TRUE(shows("BossPersonagePanel"));
    EXPECT_FALSE(shows("SecondaryPersonagePanel"));
}

} // namespace
} // namespace skyrowan
