/*
 * Feeds small JSON setups to the panel and tooltip code on a harness stage and reads back what
 * ended up where. The panel tests hand entries to the fixture's init, change a condition, call
 * update and compare the blocks' elements with the panels' views. The tooltip tests put squares on
 * the stage, rest a pointer on them and let time pass. The bounds test has no fixture and works on
 * static state, so it takes out the key it puts in.
 */
#include "engine/core/Error.h"
#include "game/session/Context.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/states/StateLayout.h"
#include "game/shell/states/StatePanelsConfig.h"
#include "game/ui/DialogFixture.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/BoundsGUIHelper.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/tooltips/TooltipManager.h"
#include "game/ui/tooltips/TooltipView.h"

namespace skyrowan {

namespace {

/// A panel that can be forbidden, and counts how often it binds to its view.
class FicklePanel : public PanelController {
public:
    bool isPanelAllowed() const override { return allowed; }
    void initViewElements() override { ++bindings; }

    bool allowed = true;
    int bindings = 0;
};

class PanelsTest : public DialogFixture {
protected:
    PanelsTest() {
        Config::instance().family(Config::POSITION_CONFIG).setData(Json::parse(R"({"screen": {"children": {
            "first": {"width": 100, "height": 100}, "second": {"width": 100, "height": 100}}}})"));
        layout->init("screen");
        root().addChildAt(layout->rootBlock(), 1);
    }

    void init(const char* entries) {
        panels->init(layout, make<StatePanelsConfig>(Value::map({{"panels", Json::parse(entries)}})));
    }
    LayoutBlock& block(const char* name) const { return *Ref(layout->getChildBlock(name)); }

    Ref<StateLayout> layout = make<StateLayout>();
    Ref<StatePanels> panels = make<StatePanels>();
    // Its initialiser calls panels, so it must be declared after it. The controller is added
    // before init reads the entries, and an entry with the controllerName FicklePanel then uses
    // this very object.
    Ref<FicklePanel> fickle = panels->addPanelController(make<FicklePanel>());
};

TEST_F(PanelsTest, BlocksGoByPriorityAndAreHandedOnWhenAPanelIsForbidden) {
    // Blocks are dealt from the highest priorityIndex down: FicklePanel (2) takes first, Middle
    // (1) finds that taken and falls back to second, and Low, with no index and no other choice
    // than second, gets nothing.
    init(R"({
        "a": {"controllerName": "Low", "viewName": "Note", "layoutNames": ["second"]},
        "b": {"controllerName": "Middle", "viewName": "Gift", "layoutNames": ["first", "second"], "priorityIndex": 1},
        "c": {"controllerName": "FicklePanel", "viewName": "Offer", "layoutNames": ["first"], "priorityIndex": 2}})");
    EXPECT_EQ(block("first").element(), fickle->view());
    EXPECT_EQ(block("second").element(), panels->getPanelView("Middle"));
    EXPECT_FALSE(panels->getPanelController("Low")->isActive());

    // With first free, Middle moves up to the block it lists first, which in turn leaves second to
    // Low.
    fickle->allowed = false;
    panels->update();
    EXPECT_FALSE(fickle->view());
    EXPECT_EQ(block("first").element(), panels->getPanelView("Middle"));
    EXPECT_TRUE(panels->getPanelController("Low")->isActive());

    fickle->allowed = true;
    panels->update();
    EXPECT_EQ(block("first").element(), fickle->view());
    // Low has lost its block but keeps its view, now without a parent, whereas the forbidden panel
    // above had no view left.
    EXPECT_FALSE(panels->getPanelView("Low")->parent());
}

TEST_F(PanelsTest, ASharedViewIsRebuiltInPlaceByItsOwnerAndFreedWithThePanels) {
    popups.set("Note_portrait", popups["Gift"]);
    // Owner and FicklePanel name the same view and the same block, so both can be active in first.
    // The disabled entry leaves second without a taker, and the block is hidden.
    init(R"({
        "a": {"controllerName": "Owner", "viewName": "Note", "layoutNames": ["first"]},
        "b": {"controllerName": "FicklePanel", "viewName": "Note", "layoutNames": ["first"]},
        "c": {"controllerName": "Off", "viewName": "Gift", "layoutNames": ["second"], "enabled": false}})");
    // Held weakly, so that the test does not keep the view alive and the check after the step can
    // see it freed.
    const Weak<DialogView> view = fickle->view();
    EXPECT_EQ(view, panels->getPanelView("Owner"));
    EXPECT_FALSE(block("second").visible());

    const auto oldElement = view->getDisplayByName("face");
    panels->updateOrientation(true);
    EXPECT_NE(view->getDisplayByName("face"), oldElement);
    // One binding came from init and one from the rebuild: the view object is still the same, but
    // the elements bound before are not.
    EXPECT_EQ(fickle->bindings, 2);
    EXPECT_TRUE(fickle->isActive());

    panels->remove();
    layout->remove();
    step();
    EXPECT_FALSE(view);
    EXPECT_FALSE(panels->getPanelController("Owner"));
}

TEST_F(PanelsTest, ATapOpensTheConfiguredDialogOnceHoweverOftenThePanelWasActivated) {
    DialogRegistry::add("Gift", []() -> Ref<DialogMobile> { return make<Gift>(); });
    configure(R"({"dd": {"s": false}})");
    init(R"({"a": {"controllerName": "Shop", "viewName": "Note", "layoutNames": ["nowhere", "first"],
                   "dialogClassName": "dialogs.mobile.Gift"}})");
    // init has already activated the panel; if this pass added a second tap listener, one tap
    // would open Gift twice.
    panels->update();
    tap(panels->getPanelView("Shop"));
    EXPECT_EQ(manager().dialogsCount(), 1);
    EXPECT_EQ(log, "+Gift");
}

TEST_F(PanelsTest, AMissingViewIsAnError) {
    EXPECT_THROW(init(R"({"a": {"controllerName": "Shop", "viewName": "Nothing"}})"), Error);
}

TEST(BoundsGUIHelperTest, AnOldViewDoesNotRemoveANewerOnesKey) {
    const auto older = make<Object>();
    const auto newer = make<Object>();
    BoundsGUIHelper::addBoundsCallback("target", older, [] { return Rectangle{1, 1, 1, 1}; });
    BoundsGUIHelper::addBoundsCallback("target", newer, [] { return Rectangle{2, 2, 2, 2}; });
    // The older owner registers again after the newer one and then leaves. The newer callback must
    // still answer, so removal has to go by owner and not by key alone.
    BoundsGUIHelper::addBoundsCallback("target", older, [] { return std::nullopt; });
    BoundsGUIHelper::removeBoundsCallback("target", older);
    EXPECT_EQ(BoundsGUIHelper::getBounds("target"), (Rectangle{2, 2, 2, 2}));
    BoundsGUIHelper::removeBoundsCallback("target", newer);
    EXPECT_FALSE(BoundsGUIHelper::getBounds("target"));
}

class TooltipTest : public DialogFixture {
protected:
    TooltipTest() {
        popups.set("Tooltip", Json::parse(R"({"width": 0.3, "height": 0.1, "elements": {
            "background": {"type": "image", "color": 0, "bounds": "0,0,1,1"}}})"));
        root().addChild(&context().one<TooltipManager>());
    }

    /// A small square at shares of the screen, in a holder that has a tooltip of its own.
    Ref<Quad> addTarget(double x, double y) {
        const auto holder = make<Sprite>();
        const auto target = make<Quad>(20, 20);
        target->moveTo(x * DisplayManager::stageWidth(), y * DisplayManager::stageHeight());
        context().one<TooltipManager>().addTooltip(make<TooltipProperties>(Value::map({{"msg", "outer"}})), holder);
        context().one<TooltipManager>().addTooltip(make<TooltipProperties>(Value::map({{"msg", "inner"}})), target);
        holder->addChild(target);
        root().addChildAt(holder, 1);
        return target;
    }

    void restOn(const DisplayObject& target, double seconds) {
        // The holder stands at the origin, so the target's own position is also its place on the
        // stage; 5 pixels further in lies inside the 20 by 20 square.
        display().touch(TouchPhase::Hover, target.x() + 5, target.y() + 5);
        wait(seconds);
    }
};

TEST_F(TooltipTest, ShowsTheInnermostTextAfterASecondUntilADialogComes) {
    restOn(*addTarget(0.5, 0.8), 0.9);
    EXPECT_FALSE(find<TooltipView>());
    wait(0.3);
    EXPECT_EQ(find<TooltipView>()->text(), "inner");
    context().get<Dialogs>().showDialog(make<Note>());
    EXPECT_FALSE(find<TooltipView>());
}

TEST_F(TooltipTest, GoesToTheSideThatHasRoom) {
    // Each case pairs a target's place, in shares of the screen, with the expected side. A target
    // low on the screen gets its tooltip above, (0, -1), and one in the top left corner gets it
    // diagonally, (1, 1).
    const struct {
        Point target;
        Point direction;
    } cases[] = {
        {{0.5, 0.8}, {0, -1}}, {{0.5, 0.2}, {0, 1}}, {{0, 0.5}, {1, 0}}, {{0.95, 0.5}, {-1, 0}}, {{0, 0}, {1, 1}}};
    // Offsets of less than 2 pixels count as centred, so rounding gives no side; an offset of -80
    // becomes -1.
    const auto sideOf = [](double offset) { return std::abs(offset) < 2 ? 0 : std::copysign(1.0, offset); };
    for (const auto& [place, direction] : cases) {
        const auto target = addTarget(place.x, place.y);
        restOn(*target, 1.3);
        const Point offset = find<TooltipView>()->bounds().center() - target->bounds().center();
        EXPECT_EQ((Point{sideOf(offset.x), sideOf(offset.y)}), direction) << place.x << " " << place.y;
    }
}

} // namespace

} // namespace skyrowan
