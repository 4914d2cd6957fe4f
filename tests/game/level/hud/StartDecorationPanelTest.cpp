/*
 * Launches level 14 and follows its start decoration from its appearance to its departure. One
 * second in, the dragon has to be on the stage, drawn after the field and clear of the goals
 * banner that is open at the same time. It then has five seconds to turn invisible.
 */
#include "game/animation/bones/IBoneAnimation.h"
#include "game/field/match/FieldMobile.h"
#include "game/level/dialogs/GameTasksDialog.h"
#include "game/level/hud/GameStartDecorationPanel.h"
#include "game/level/screen/GameStateView.h"
#include "game/session/Context.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

TEST(StartDecorationPanelTest, AtLevel14TheDecorationPlaysOverTheFieldAndLeaves) {
    Harness game({.boot = Boot::Nothing});
    game.launchIntoLevel(14);
    const Ref<GameStateView> screen = game.find<GameStateView>();
    auto* panel = screen->panels()->getPanelController("GameStartDecorationPanel");
    ASSERT_TRUE(panel && panel->isPanelAllowed() && panel->view());
    const Ref<IBoneAnimation> dragon = panel->view()->getAnimationByName(GameStartDecorationPanel::DECORATION_ELEMENT);
    ASSERT_TRUE(dragon);

    game.wait(1);
    EXPECT_TRUE(dragon->visible() && panel->view()->stage());
    // A greater drawing position means drawn later and so on top, which is why the panel's must
    // exceed the field's.
    EXPECT_GT(Harness::drawnAt(*screen, panel->view()), Harness::drawnAt(*screen, context().level().field))
        << "the decoration is hidden under the field";
    const auto* banner = as<GameTasksDialog>(context().get<Dialogs>().currentDialog());
    ASSERT_TRUE(banner && banner->view()->stage());
    const Rectangle goals = banner->view()->getDisplayByName("background")->getBounds(nullptr);
    // Both rectangles are measured with a null target, so they share one coordinate space and can
    // be intersected.
    EXPECT_FALSE(goals.intersects(dragon->getBounds(nullptr))) << "the goals banner covers the dragon";

    EXPECT_TRUE(game.waitUntil([&] { return !dragon->visible(); }, 5)) << "it never leaves";
}

} // namespace
} // namespace skyrowan
