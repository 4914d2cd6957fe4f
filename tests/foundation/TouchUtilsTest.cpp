/*
 * Checks the widened touch area around a display object and the made-up tap that TouchUtils can
 * send to one.
 */
#include "foundation/utils/TouchUtils.h"

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "foundation/utils/FatFingersUtil.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

using TouchUtilsTest = HarnessTest;

TEST_F(TouchUtilsTest, TheMarginIsMeasuredInTheTargetsUnits) {
    const auto target = make<Quad>(10, 10);
    target->moveTo(300, 0);
    target->setScale(2);
    root().addChild(target);
    // Scaled by 2, the target covers 300 to 320. Its margin of 100 own units is 200 here, so
    // touches count from 100 up to, but not including, 520.
    const auto accepts = [&](double x) {
        return FatFingersUtil::isInPaddingAreaOfDisplayObject(target, make<Touch>(&root(), Point{x, 0}));
    };
    EXPECT_FALSE(accepts(99));
    EXPECT_TRUE(accepts(100));
    EXPECT_TRUE(accepts(519));
    EXPECT_FALSE(accepts(520));
    target->setVisible(false);
    EXPECT_FALSE(accepts(300));
}

TEST_F(TouchUtilsTest, AMadeUpTapEndsOnTheTopmostTouchableChild) {
    const auto holder = make<Sprite>();
    const auto shown = make<Quad>(20, 40);
    const auto hidden = make<Quad>(5, 5);
    hidden->setVisible(false);
    holder->addChild(shown);
    holder->addChild(hidden);
    holder->moveTo(100, 200);
    // Outside the display tree of the root there is nothing to tap, so no event comes back.
    EXPECT_FALSE(TouchUtils::generateTouchEvent(holder));

    root().addChild(holder);
    auto event = TouchUtils::generateTouchEvent(holder).value();
    EXPECT_FALSE(event.bubbles());
    // The hidden quad lies on top but is passed over. The touch lands in the middle of the shown
    // one: (100, 200) plus half of 20 by 40.
    EXPECT_EQ(event.touches().at(0)->target(), shown.get());
    EXPECT_EQ(event.touches().at(0)->getLocation(nullptr), (Point{110, 220}));

    bool hasEnded = false;
    holder->addEventListener(TouchEvent::TOUCH,
                             callback([&](TouchEvent& sent) { hasEnded = TouchUtils::isTouchEndPhaseValid(sent); }));
    holder->dispatchEvent(event);
    EXPECT_TRUE(hasEnded);
}

} // namespace
} // namespace skyrowan
