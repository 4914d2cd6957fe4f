/*
 * Shows small views described in JSON and checks how their buttons, toggle and colour mask answer
 * taps and passing time; a counting text is tested without a view. Widgets are looked up by name,
 * driven by touches, and looked at again after a wait. Steps within a case build on one another,
 * because selection, counts and scales carry over to the next check.
 */
#include "engine/assets/AssetManager.h"
#include "engine/display/text/TextField.h"
#include "game/field/effects/ColorQuadMask.h"
#include "game/shell/LostContextHandlerUtil.h"
#include "game/ui/views/ViewFixture.h"
#include "game/ui/widgets/SelectableButton.h"
#include "game/ui/widgets/ToggleButtonGroup.h"
#include "game/ui/widgets/TwinTextController.h"

namespace skyrowan {
namespace {

using WidgetsTest = ViewFixture;

TEST_F(WidgetsTest, MarginsWidenTheTouchArea) {
    const auto view = show(R"("a": {"type": "button", "texture": "wide", "bounds": "0.5,0.5,0.2,0.1",
                                    "paddingProperties": {"paddingL": 0.5, "paddingB": 0.25}})");
    // The hit lies just inside the lower left corner of the widened area; the misses lie just
    // beyond its left, bottom and right sides, at about 240, 375 and 420.
    for (const auto& [point, isHit] :
         {std::pair{Point{241, 374}, true}, {{239, 330}, false}, {{300, 376}, false}, {{421, 330}, false}}) {
        EXPECT_EQ(view->hitTest(point) != nullptr, isHit) << point.x << "," << point.y;
    }
}

TEST_F(WidgetsTest, AGroupKeepsOneButtonSelectedWhileALoneOneToggles) {
    const auto view = show(R"(
        "a": {"type": "button", "texture": "wide", "textureDown": "square", "bounds": "0,0,0.2,0", "selectable": true,
              "selected": true, "selectableGroup": ["a", "b"]},
        "b": {"type": "button", "texture": "wide", "bounds": "0.4,0,0.2,0", "selectable": true, "selectableGroup": ["a"]},
        "c": {"type": "button", "texture": "wide", "bounds": "0.8,0,0.2,0", "selectable": true})");
    const auto afterTapping = [&](const char* path) {
        tap(view->getButtonByName(path).get());
        std::string selected;
        for (const char* name : {"a", "b", "c"}) {
            // Names are gathered in the order a, b, c, so the result tells which buttons are
            // selected, not when they were tapped.
            selected += as<SelectableButton>(view->getButtonByName(name))->selected() ? name : "";
        }
        return selected;
    };
    const auto first = view->getButtonByName("a");
    EXPECT_EQ(first->upState()->height(), 120) << "selected, it shows its down texture";
    // A tap on the selected member leaves it selected, while "c", which names no group, turns on
    // and off without touching the others.
    EXPECT_EQ(afterTapping("a"), "a");
    EXPECT_EQ(afterTapping("c"), "ac");
    EXPECT_EQ(afterTapping("b"), "bc");
    EXPECT_EQ(first->upState()->height(), 60);
    EXPECT_EQ(afterTapping("c"), "b");
    EXPECT_EQ(afterTapping("a"), "a");

    // The old texture is kept to compare by identity: after the restore the button must show a new
    // one, still the down texture of 120, as "a" is selected.
    const auto lost = first->upState();
    DisplayManager::assetManager()->dispatch(LostContextHandlerUtil::CONTEXT_UTIL_TEXTURES_RESTORED);
    EXPECT_NE(first->upState(), lost);
    EXPECT_EQ(first->upState()->height(), 120);
}

TEST_F(WidgetsTest, AStateAnimationScalesFromTheButtonsOwnScaleAndIsUndone) {
    const auto view =
        show(R"("a": {"type": "button", "texture": "wide", "bounds": "0,0,0.5,0", "stateAnimationProperties": [
        {"states": ["down"], "startDuration": 0.1, "startProperties": {"scaleX": 1, "odd": 1}, "endProperties": {"scaleX": 1.2}}]})");
    auto* button = as<AnimatedButton>(view->getButtonByName("a"));
    button->setScale(0.5);
    button->updateScale();
    press({20, 20});
    wait(0.2);
    // The end value multiplies the button's own scale, 0.5 * 1.2 = 0.6; the wait of 0.2 outlasts
    // the animation's 0.1.
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.6);
    release();
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.5);
}

TEST_F(WidgetsTest, AToggleShowsItsButtonsInTurnUntilItIsLocked) {
    const auto view = show(R"("on": {"type": "button", "texture": "wide", "bounds": "0,0,0.5,0"},
                              "off": {"type": "button", "texture": "wide", "bounds": "0,0,0.5,0"})");
    int switches = 0;
    const auto toggle = make<ToggleButtonGroup>(view, view->getButtonByName("on"), view->getButtonByName("off"),
                                                callback([&] { ++switches; }));
    // Both buttons share the same bounds, so one point reaches whichever is showing. Two taps
    // count; the third falls after the lock.
    tap(Point{20, 20});
    EXPECT_TRUE(toggle->minorButton()->visible() && !toggle->mainButton()->visible());
    tap(Point{20, 20});
    toggle->lock();
    tap(Point{20, 20});
    EXPECT_EQ(switches, 2);
    toggle->destroy();
}

TEST_F(WidgetsTest, ACountIsSentOnUpwardsAndStoppedByALowerNumber) {
    const auto field = make<TextField>(100, 40);
    const auto counter = make<TwinTextController>(field, 1.2, 0.5);
    counter->setValue(300);
    wait(0.25);
    EXPECT_NEAR(counter->value(), 150, 15);
    counter->setValue(1500);
    wait(0.25);
    // The new target is reached in the time left of the first count: a fresh 0.5 s from 150 would
    // stand near 825 here.
    EXPECT_EQ(field->text(), "1,500");
    EXPECT_NEAR(field->scale(), 1.2, 0.05);
    wait(0.2);
    EXPECT_EQ(field->scale(), 1);

    counter->setValue(9000);
    wait(0.25);
    counter->setValue(7);
    // Longer than the 0.25 s left of the count to 9000, so a count still running would have
    // replaced the 7.
    wait(0.5);
    EXPECT_EQ(field->text(), "7");
    EXPECT_EQ(field->scale(), 1);
}

TEST_F(WidgetsTest, AColourMaskCoversTheStageBeneathItsTargetAndGoes) {
    const auto view = show(R"("chip": {"type": "image", "bounds": "0,0,0.1,0.1"})");
    view->setScale(0.5);
    const auto mask = make<ColorQuadMask>();
    mask->show(view->getSpriteByName("chip"),
               make<ColorQuadMaskConfig>(Json::parse(R"({"alpha": 0.6, "hideDelay": 1})")));
    wait(0.5);
    EXPECT_EQ(describe(view->getChildAt(0)->bounds()), "-50,-50 1300x2100");
    EXPECT_DOUBLE_EQ(view->getChildAt(0)->alpha(), 0.6);
    wait(0.6);
    // By now 1.1 s have passed, beyond the hideDelay of 1, and the chip is the one child left.
    EXPECT_EQ(view->numChildren(), 1);
}

} // namespace
} // namespace skyrowan
