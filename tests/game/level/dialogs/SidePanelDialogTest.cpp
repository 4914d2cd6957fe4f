/*
 * Shows a dialog that owns a side panel and measures where both come to rest for a given
 * "appearSide", and in which order they leave. The configuration is written before the dialog is
 * shown, and a settling time passes before the first measurement. Bounds are taken relative to the
 * root, so the two rectangles can be compared.
 */
#include "game/session/Context.h"
#include "game/ui/DialogFixture.h"
#include "game/ui/dialogs/DialogWithSidePanelExtended.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {

class Strip : public SidePanel {};

class Framed : public DialogWithSidePanelExtended {
protected:
    void prepare(const Value& params) override {
        _panel = make<Strip>();
        prepareSidePanel();
        DialogWithSidePanelExtended::prepare(params);
    }
};

namespace {

class SidePanelDialogTest : public DialogFixture {
protected:
    static constexpr double GAP = 0.05;

    // Both popup entries are deep copies of "Note", so the values set here do not reach "Note"
    // itself.
    void open(const char* side) {
        popups.set("Framed", popups["Note"].deepCopy());
        popups["Framed"].set("panelDistanceY", GAP);
        popups.set("Strip", popups["Note"].deepCopy());
        popups["Strip"].set("height", 0.2);
        Config::instance().family(Config::POPUPS_CONFIG).setData(popups);
        Config::instance()
            .family(Config::DISPLAY_CONFIG)
            .setData(Value::map({{"Strip", Value::map({{"appearSide", side}})}}));
        context().get<Dialogs>().showDialog(dialog);
        wait(2 * SETTLING);
    }

    Rectangle dialogArea() const { return dialog->view()->getDisplayByName("face")->getBounds(&root()); }
    Rectangle panelArea() const { return dialog->sidePanelView()->getBounds(&root()); }
    // The vertical gap is a share of the stage's width, not of its height: a stage 720 wide gives
    // 0.05 * 720 = 36.
    static double gap() { return GAP * DisplayManager::stageWidth(); }

    Ref<Framed> dialog = make<Framed>();
};

TEST_F(SidePanelDialogTest, APanelWithoutASideSlidesBelowTheDialogAndBothAreCentred) {
    open("sideways");
    EXPECT_NEAR(panelArea().y, dialogArea().bottom() + gap(), 1);
    // Equal margins above the dialog and below the panel mean that the pair is centred as one
    // block.
    EXPECT_NEAR(dialogArea().y, DisplayManager::stageHeight() - panelArea().bottom(), 1);
}

TEST_F(SidePanelDialogTest, APanelFromTheBottomLeavesBeforeTheDialogDoes) {
    open("bottom");
    EXPECT_NEAR(panelArea().bottom(), DisplayManager::stageHeight() - gap(), 1);
    const Rectangle before = dialogArea();
    // A reference of its own lets the panel be asked for its parent after the dialog has closed.
    const Ref<DisplayObject> panel = dialog->sidePanelView();
    dialog->closeDialog();
    wait(0.6);
    EXPECT_GT(panelArea().y, DisplayManager::stageHeight());
    EXPECT_EQ(dialogArea(), before);
    wait(SETTLING);
    EXPECT_FALSE(panel->parent());
    EXPECT_EQ(log, "+Framed-Framed");
}

} // namespace
} // namespace skyrowan
