/*
 * Drives the display with simulated touches and checks who receives them: a button, a list whose
 * row is removed, the overlay above the stage and a figure in a tilted plane. Positions are given
 * in stage coordinates, while the expected results are often in the space of a scaled or tilted
 * parent.
 */
#include "engine/display/DisplayTest.h"

#include "engine/core/Numbers.h"
#include "engine/display/Button.h"
#include "engine/display/Sprite3D.h"
#include "engine/display/input/TouchEvent.h"

namespace skyrowan {
namespace {

using TouchTest = DisplayTest;

TEST_F(TouchTest, AButtonTriggersOnlyForAPressThatEndsNearIt) {
    const auto button = put(make<Button>(Texture::fromColor(100, 40)), {100, 100});
    int triggered = 0;
    root().addEventListener(Button::TRIGGERED, callback([&] { ++triggered; }));

    display().touch(TouchPhase::Hover, 150, 120);
    EXPECT_EQ(button->state(), "over");
    EXPECT_TRUE(display().wantsHandCursor());
    display().touch(TouchPhase::Hover, 10, 10);
    EXPECT_EQ(button->state(), "up");

    // Held down, the button shrinks to 0.9 about its centre: 100 by 40 becomes 90 by 36, inset by
    // 5 and 2.
    press({150, 120});
    EXPECT_THAT(button->bounds(), IsNearBox(Rectangle{105, 102, 90, 36}));
    // The right edge is at 200, so letting go 30 beyond it still triggers.
    moveFinger({230, 120});
    release();
    EXPECT_EQ(triggered, 1);

    // None of these may trigger: a release 200 beyond the edge, a release after the touch was
    // cancelled, a tap on a disabled button.
    drag({150, 120}, {400, 120});
    press({150, 120});
    display().cancelTouches();
    release();
    button->setEnabled(false);
    tap({150, 120});
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(button->state(), "disabled");
}

TEST_F(TouchTest, ATouchStaysWithItsFirstTargetEvenAfterThatIsRemoved) {
    const auto list = put(make<Sprite>());
    list->setScale(2);
    const auto row = putQuad({0, 0, 50, 50}, WHITE, list);
    std::vector<TouchPhase> phases;
    Point moved;
    list->addEventListener(TouchEvent::TOUCH, callback([&](TouchEvent& event) {
                               EXPECT_EQ(event.target(), row);
                               const Ref<Touch> touch = event.getTouch(list);
                               phases.push_back(touch->phase());
                               moved = moved + touch->getMovement(list);
                           }));
    display().touch(TouchPhase::Began, 10, 10);
    // The list must go on hearing this touch, with the row as its target, although the row is no
    // longer its child.
    row->removeFromParent();
    display().touch(TouchPhase::Moved, 310, 30);
    display().touch(TouchPhase::Ended, 310, 30);
    // The touch has ended, so this move must add no fourth phase.
    display().touch(TouchPhase::Moved, 10, 10);

    EXPECT_EQ(phases, (std::vector{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    // The finger goes 300 right and 20 down on the stage, which is half of that within the list
    // scaled by 2.
    EXPECT_THAT(moved, IsNearPoint(Point{150, 10}));
}

TEST_F(TouchTest, TheOverlayTakesTouchesFromTheStageOnlyWhereItHasSomething) {
    const auto below = putQuad({0, 0, 200, 200});
    const auto cover = putQuad({0, 0, 100, 100}, WHITE, display().overlay());
    std::string log;
    const auto note = [&](DisplayObject* object, char mark) {
        object->addEventListener(TouchEvent::TOUCH, callback([&log, object, mark](TouchEvent& event) {
                                     // Only beginnings are counted, so one tap adds at most one
                                     // mark per object.
                                     log.append(event.getTouches(object, TouchPhase::Began).size(), mark);
                                 }));
    };
    note(below, 'b');
    note(cover, 'c');
    tap({50, 50});
    tap({150, 150});
    // A stopped display gives the stage no touches, but the overlay still gets its own: the third
    // tap leaves no mark, the fourth adds the last "c".
    display().stop();
    tap({150, 150});
    tap({50, 50});
    EXPECT_EQ(log, "cbc");
}

TEST_F(TouchTest, AFigureStoodUpOnATiltedPlaneIsUndistortedAndHit) {
    const auto ground = put(make<Sprite3D>());
    // The two turns cancel out, so the figure faces the viewer again. Only its depth differs,
    // which enlarges width and height alike: the square of 40 is seen as a square of more than 45.
    ground->setRotationX(toRadians(-30));
    const auto stand = put(make<Sprite3D>(), {200, 400}, ground);
    stand->setRotationX(toRadians(30));
    const auto figure = putQuad({-20, -40, 40, 40}, WHITE, stand);

    const Rectangle seen = figure->getBounds(nullptr);
    EXPECT_NEAR(seen.width, seen.height, 1e-6);
    EXPECT_GT(seen.width, 45);
    // One unit inside the visible corner hits the figure and one unit outside misses it, so hit
    // tests follow the perspective too.
    EXPECT_EQ(stage().hitTest(seen.topLeft() + Point{1, 1}), figure);
    EXPECT_EQ(stage().hitTest(seen.topLeft() - Point{1, 1}), &stage());
}

} // namespace
} // namespace skyrowan
