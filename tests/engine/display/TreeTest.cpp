/*
 * Checks the display tree: transforms and bounds, flat and through perspective, stage events,
 * clocks and tweens, disposal, hit tests, and containers that show only what meets their viewport.
 * Objects are built with the helpers of the fixture and compared with results worked out by hand
 * or by a simpler, slower way. Many results exist only after step(), which advances the display by
 * frames of a sixtieth of a second, so 30 steps are half a second of a tween.
 */
#include "engine/display/DisplayTest.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/display/CullingSprite.h"
#include "engine/display/Extent.h"
#include "engine/display/FrameClip.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite3D.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/time/Clock.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using TreeTest = DisplayTest;

TEST_F(TreeTest, ATurnIsKeptAsTheRemainderOfAFullTurnToTheLastBit) {
    const double turn = 2 * PI;
    // The values sit on and right beside the limits: just above PI the result jumps to about -PI,
    // and near one and a half turns the nearest whole number of turns changes.
    const double cases[] = {PI,
                            std::nextafter(PI, 4.0),
                            turn - 1e-12,
                            turn,
                            std::nextafter(turn, 7.0),
                            2.5 * PI,
                            1.5 * turn,
                            std::nextafter(1.5 * turn, 0.0),
                            std::nextafter(1.5 * turn, 10.0),
                            2 * turn,
                            7.25,
                            123.456,
                            1e9};
    const auto quad = putQuad({0, 0, 10, 10}, WHITE);
    for (const double angle : cases) {
        for (const double signed_ : {angle, -angle}) {
            // Another angle goes in first, so that setting the tested one is always a change.
            quad->setRotation(0.5);
            quad->setRotation(signed_);
            const double expected = std::abs(signed_) <= PI ? signed_ : std::remainder(signed_, turn);
            // The bits are compared because == takes 0.0 and -0.0 as equal, and a full turn
            // backwards leaves -0.0.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(quad->rotation()), std::bit_cast<std::uint64_t>(expected))
                << signed_;
        }
    }
}

TEST_F(TreeTest, BoundsAndPointsFollowPivotScaleAndTurnIntoAnySpace) {
    const auto holder = put(make<Sprite>(), {100, 50});
    holder->setScaleX(-2);
    const auto quad = putQuad({10, 20, 40, 20}, WHITE, holder);
    // The position stays at 10, 20 and now places the centre. After the quarter turn the quad is
    // 20 by 40 around it, which gives the box 0, 0, 20, 40.
    quad->alignPivot();
    quad->setRotation(2.5 * PI);
    const auto stranger = put(make<Sprite>(), {0, 30});

    EXPECT_NEAR(quad->rotation(), PI / 2, 1e-9);
    EXPECT_THAT(quad->bounds(), IsNearBox(Rectangle{0, 0, 20, 40}));
    // The holder maps x to 100 - 2x and y to 50 + y: 0 to 20 becomes 60 to 100, and 0 to 40
    // becomes 50 to 90. The stranger lies 30 lower, so y starts at 20.
    EXPECT_THAT(quad->getBounds(stranger), IsNearBox(Rectangle{60, 20, 40, 40}));
    EXPECT_THAT(quad->localToGlobal({0, 0}), IsNearPoint(Point{60, 50}));
    EXPECT_THAT(quad->globalToLocal({60, 50}), IsNearPoint(Point{0, 0}));

    // The content measures 20 by 40 in the holder, so the scales become 10 / 20 and 120 / 40. The
    // mirroring by the earlier -2 is gone.
    holder->setSize(10, 120);
    EXPECT_THAT((Point{holder->scaleX(), holder->scaleY()}), IsNearPoint(Point{0.5, 3}));
}

/// Through a tilt no flat matrix relates two spaces: the bounds are the box around the corners as each is seen there.
TEST_F(TreeTest, BoundsThroughATiltAreTheBoxOfTheirCornersInTheOtherSpace) {
    const auto card = put(make<Sprite3D>(), {120, 80});
    card->setRotationY(0.6);
    const auto inside = put(make<Sprite>(), {15, -10}, card.get());
    inside->setScale(1.5);
    const auto quad = putQuad({10, 20, 40, 30}, WHITE, inside.get());
    const auto other = put(make<Sprite3D>(), {40, 200});
    other->setRotationX(-0.4);
    const auto flat = put(make<Sprite>(), {-30, 12});
    const auto onFlat = putQuad({5, 5, 20, 10}, WHITE, flat.get());

    // Takes the object's box in its own space, maps each corner alone into the target and spans a
    // box around the results. Mapping the finished box of some space in between would give a
    // larger one.
    const auto cornersIn = [](const DisplayObject& object, const DisplayObject* target) {
        const Rectangle own = object.getBounds(&object);
        Extent extent;
        for (const Point corner :
             {own.topLeft(), Point{own.right(), own.top()}, own.bottomRight(), Point{own.left(), own.bottom()}}) {
            extent.include(object.localToSpace(corner, target));
        }
        return extent.rectangle();
    };
    const struct {
        const char* what;
        const DisplayObject* object;
        const DisplayObject* target;
    } cases[] = {
        {"tilted, into the stage", quad.get(), nullptr},
        {"tilted, into a flat stranger", quad.get(), flat.get()},
        {"tilted, into another tilt", quad.get(), other.get()},
        {"flat, into a tilt", onFlat.get(), other.get()},
        {"flat, into a tilted stranger's child", onFlat.get(), inside.get()},
    };
    // The match is exact, not near, so getBounds must come to the very same numbers as mapping
    // corner by corner.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(each.object->getBounds(each.target), cornersIn(*each.object, each.target));
    }
    // Below the tilt, the space of an ancestor is still a flat product.
    EXPECT_EQ(quad->getBounds(card.get()),
              (inside->transformationMatrix() * quad->transformationMatrix()).transformBounds({0, 0, 40, 30}));
}

/// A measure that stands for many positions of a tilted parent holds only where nothing in the object is tilted: the
/// bounds of a card stood up in it pass through the perspective, which the parent's place moves.
TEST_F(TreeTest, BoundsInATiltedParentHoldWhereverItStandsUnlessSomethingInThemIsTilted) {
    const auto plane = put(make<Sprite3D>(), {100, 300});
    plane->setRotationX(-0.8);
    const auto flat = put(make<Sprite>(), {40, 20}, plane.get());
    putQuad({0, 0, 30, 20}, WHITE, put(make<Sprite>(), {5, 5}, flat.get()).get());
    const auto standing = put(make<Sprite>(), {-60, 10}, plane.get());
    const auto holder = put(make<Sprite>(), {10, 0}, standing.get());
    const auto card = put(make<Sprite3D>(), {0, 0}, holder.get());
    card->setRotationX(0.8);
    putQuad({-10, -40, 20, 40}, WHITE, card.get());

    // The question looks at the object itself and down, not up: flat stands in a tilted plane and
    // still answers no, while the tilted card makes its ancestors answer yes.
    EXPECT_TRUE(plane->isTiltedWithin());
    EXPECT_FALSE(flat->isTiltedWithin());
    EXPECT_TRUE(standing->isTiltedWithin());
    EXPECT_TRUE(card->isTiltedWithin());

    // These are copies taken before the plane moves. Both boxes are measured in the plane's space,
    // so only perspective inside the object can change them.
    const Rectangle flatBefore = flat->bounds();
    const Rectangle standingBefore = standing->bounds();
    plane->setX(260);
    plane->setY(-120);
    EXPECT_EQ(flat->bounds(), flatBefore);
    EXPECT_NE(standing->bounds(), standingBefore);

    // Straightening the card must be noticed two levels up, through the holder.
    card->setRotationX(0);
    EXPECT_FALSE(standing->isTiltedWithin());
}

/// Points mapped together: a flat way is the product of the matrices; through a tilt about the x axis the points
/// on that axis stay where the flat way would put them and the others leave the places of the flat way.
TEST_F(TreeTest, PointsMappedTogetherFollowTheWayToTheStage) {
    const auto flat = put(make<Sprite>(), {-30, 12});
    flat->setRotation(0.3);
    const auto inner = put(make<Sprite>(), {5, 7}, flat.get());
    inner->setScale(2);
    std::array<Point, 3> points{Point{0, 0}, Point{40, 0}, Point{-7.5, 30}};
    // pointsToGlobal overwrites the points it is given, so the originals are kept for the
    // comparison.
    const std::array<Point, 3> given = points;
    inner->pointsToGlobal(points);
    const Matrix matrix = inner->getTransformationMatrix(nullptr);
    for (std::size_t at = 0; at < points.size(); ++at) {
        EXPECT_THAT(points[at], IsNearPoint(matrix.transformPoint(given[at]))) << at;
    }

    const auto card = put(make<Sprite3D>(), {120, 80});
    card->setRotationX(0.7);
    std::array<Point, 3> tilted{Point{0, 0}, Point{40, 0}, Point{0, 30}};
    card->pointsToGlobal(tilted);
    // The first two points lie on the axis of the tilt and land at 120 + 0 and 120 + 40. The third
    // would land at y = 110 if the card were flat, and must be more than 1 away from that.
    EXPECT_THAT(tilted[0], IsNearPoint(Point{120, 80}));
    EXPECT_THAT(tilted[1], IsNearPoint(Point{160, 80}));
    EXPECT_GT(std::abs(tilted[2].y - 110), 1);
    EXPECT_EQ(tilted[2], card->localToGlobal({0, 30}));
}

TEST_F(TreeTest, AMatrixComesBackAsItWasSet) {
    const auto sprite = make<Sprite>();
    // One sprite takes the matrices in turn, so anything left over from the one before would show.
    // They cover mirroring, a quarter turn and a skew. A mapped point is compared rather than
    // scale and rotation, since different sets of those can describe the same matrix.
    for (const Matrix& matrix : {Matrix{-2, 0, 0, 3, 5, 6}, Matrix::rotation(PI / 2), Matrix{1, 2, -0.5, -3, 0, 1}}) {
        sprite->setTransformationMatrix(matrix);
        EXPECT_THAT(sprite->localToGlobal({7, 11}), IsNearPoint(matrix.transformPoint({7, 11})));
    }
}

TEST_F(TreeTest, StageEventsReachDescendantsAndAListenerMayRemoveItsObjectAgain) {
    const auto view = make<Sprite>();
    const auto leaf = putQuad({0, 0, 1, 1}, WHITE, view);
    std::string log;
    leaf->addEventListener(DisplayObject::ADDED_TO_STAGE, callback([&] { log += "+"; }));
    leaf->addEventListener(DisplayObject::ENTER_FRAME, callback([&] { log += "f"; }));
    // The listener removes the view while it is already being removed. That must neither fail nor
    // send the event again, hence the single "-" in the log.
    leaf->addEventListener(DisplayObject::REMOVED_FROM_STAGE, callback([&] {
                               log += "-";
                               view->removeFromParent();
                           }));
    // The view is not on the stage yet, so this frame must leave no "f". The one after the removal
    // must not either.
    step();
    root().addChild(view);
    step(2);
    view->removeFromParent();
    step();

    EXPECT_EQ(log, "+ff-");
    EXPECT_EQ(root().numChildren(), 0);
    EXPECT_THROW(view->addChild(view), Error);
    // The view has one child, the leaf at index 0, so index 1 is out of range.
    EXPECT_THROW(view->getChildAt(1), Error);
}

// A display that nobody will see never steps a loop that only changes a look, seen or hidden, while all else steps at
// every turn as before: a loop with a callback, a tween that ends, a delayed call and a loop on a clock of its own.
TEST_F(TreeTest, ADisplayThatNobodySeesLeavesLoopsOfLooksWhereTheyStand) {
    display().setUnseen(true);
    const auto looped = putQuad({0, 0, 10, 10});
    const auto hidden = putQuad({0, 0, 10, 10});
    hidden->setVisible(false);
    const auto called = putQuad({0, 0, 10, 10});
    const auto ending = putQuad({0, 0, 10, 10});
    const auto nested = putQuad({0, 0, 10, 10});
    Clock::main().tween(looped, 1).animate("x", 100).setRepeatCount(0);
    Clock::main().tween(hidden, 1).animate("x", 100).setRepeatCount(0);
    int updates = 0;
    // The update callback can be noticed from outside, so this loop has to step at each of the 45
    // turns, which brings it to 45 / 60 of 100.
    Clock::main().tween(called, 1).animate("x", 100).setRepeatCount(0).setOnUpdate(callback([&] { ++updates; }));
    bool hasEnded = false;
    Clock::main().tween(ending, 0.5).animate("x", 100).setOnComplete(callback([&] { hasEnded = true; }));
    bool isCalled = false;
    Clock::main().delayCall(callback([&] { isCalled = true; }), 0.5);
    // The loop runs on a clock inside the main clock, and must be left standing there as well.
    const auto own = make<Clock>();
    Clock::main().add(own);
    own->tween(nested, 1).animate("x", 100).setRepeatCount(0);
    step(45);

    EXPECT_EQ(looped->x(), 0);
    EXPECT_EQ(hidden->x(), 0);
    EXPECT_EQ(nested->x(), 0);
    EXPECT_EQ(updates, 45);
    EXPECT_NEAR(called->x(), 75, 1e-6);
    EXPECT_TRUE(hasEnded);
    EXPECT_EQ(ending->x(), 100);
    EXPECT_TRUE(isCalled);
    display().setUnseen(false);
    // Another 15 steps are a quarter of a second, so x reaches 25. Had the hidden time been caught
    // up, it would be somewhere else.
    step(15);
    EXPECT_NEAR(looped->x(), 25, 1e-6) << "seen again, it goes on from where it stood";
    // The endless loops hang on the shared main clock and would not finish by themselves.
    Clock::main().purge();
}

TEST_F(TreeTest, AViewDisposedTwiceStaysReadableAndLeavesNothingBehind) {
    // The count is taken right after a step here and at the end, so that both are read at the same
    // point of a frame.
    step();
    const std::size_t before = Counted::liveCount();
    {
        const auto view = put(make<Sprite>(), {3, 4});
        const auto image = put(make<Image>(Texture::fromColor(8, 8)), {}, view);
        // The listener is bound to the view that contains the image, and the mask below is a child
        // of the object it masks. Such rings must come apart on disposal, or the live count stays
        // higher.
        image->addEventListener(DisplayObject::ENTER_FRAME, callback(view, [] {}));
        image->setFilter(make<GlowFilter>());
        view->setMask(putQuad({0, 0, 4, 4}, WHITE, view));
        // This disposes the view for the first time and the next line for the second. Plain values
        // such as x and width must still be readable afterwards.
        view->removeFromParent(true);
        view->dispose();
        EXPECT_EQ(view->x(), 3);
        EXPECT_EQ(image->width(), 8);
    }
    step();
    EXPECT_EQ(Counted::liveCount(), before);
}

TEST_F(TreeTest, HitTestsHonourOrderMasksGroupsAndExactShapes) {
    const auto floor = putQuad({0, 0, 200, 200});
    const auto group = put(make<Sprite>());
    const auto top = putQuad({0, 0, 200, 200}, WHITE, group);
    const auto hole = put(make<Shape>());
    // The mask is a circle plus an L-shaped polygon with arms 20 thick. It is invisible and still
    // has to work as a mask.
    hole->drawCircle(50, 50, 40);
    hole->drawPolygon({{100, 100}, {100, 200}, {200, 200}, {200, 180}, {120, 180}, {120, 100}});
    hole->setVisible(false);
    group->setMask(hole);

    // This point is 39 from the circle's centre and so within the radius of 40. The next lies in
    // the circle's box but about 49 from the centre, so the touch falls through to the floor.
    EXPECT_EQ(stage().hitTest({50, 11}), top);
    EXPECT_EQ(stage().hitTest({15, 15}), floor);
    EXPECT_EQ(stage().hitTest({190, 190}), top);
    // Inside the polygon's box, but in the notch of the L.
    EXPECT_EQ(stage().hitTest({140, 160}), floor);
    EXPECT_EQ(stage().hitTest({250, 10}), &stage());
    // A touch group answers in place of its children.
    group->setTouchGroup(true);
    EXPECT_EQ(stage().hitTest({50, 50}), group);
    // A group scaled to nothing covers no point, so the floor behind it is hit.
    group->setScale(0);
    EXPECT_EQ(stage().hitTest({50, 50}), floor);
}

TEST_F(TreeTest, ACullingSpriteShowsWhatMeetsItsViewportInOrder) {
    const auto world = put(make<CullingSprite>(Rectangle{0, 0, 100, 1000}));
    world->setVisibleViewport({0, 0, 100, 100});
    // The number passed to addChildAt is an order index, not a place in the list of children: it
    // may have gaps, and it sorts whatever is visible at the moment.
    const auto add = [&](double y, int order) {
        const auto quad = make<Quad>(10, 10);
        quad->setY(y);
        world->addChildAt(quad, order);
        return quad;
    };
    const auto high = add(20, 5000);
    const auto low = add(60, 7);
    const auto distant = add(140, 9);
    step();
    EXPECT_THAT(world->children(), ElementsAre(low, high));

    world->setVisibleViewport({0, 50, 100, 100});
    step();
    EXPECT_THAT(world->children(), ElementsAre(low, distant));

    // The container does not take the move into account until updateChild is called, which returns
    // true for a member.
    high->setY(70);
    EXPECT_TRUE(world->updateChild(high));
    step();
    EXPECT_THAT(world->children(), ElementsAre(low, distant, high));

    const auto culled = add(900, 1);
    // A member leaves when it gets another parent, even one that was out of view and never among
    // the children. Along with low that makes two gone and two left.
    root().addChild(culled);
    low->removeFromParent();
    // Adding without an order puts a member after the highest index, here 5000 + 1, even if it was
    // a member before with index 9.
    world->addChild(distant);
    step();
    EXPECT_EQ(world->dynamicNumChildren(), 2);
    EXPECT_EQ(world->orderIndexOf(distant), 5001);
    EXPECT_THAT(world->children(), ElementsAre(high, distant));

    // Members of one order index keep the order of their entry, through moves of the viewport and changes of members.
    const auto first = add(80, 7);
    const auto second = add(40, 7);
    const auto under = add(300, 3);
    step();
    // second reaches from 40 to 50 and only touches the top of the viewport at 50, which is enough
    // to be shown. It comes after first, which entered earlier with the same index.
    EXPECT_THAT(world->children(), ElementsAre(first, second, high, distant));
    world->setVisibleViewport({0, 250, 100, 100});
    step();
    EXPECT_THAT(world->children(), ElementsAre(under));
    // Adding a member again with another index moves it: under goes from the front to the end.
    world->addChildAt(under, 6000);
    world->removeChild(high);
    world->setVisibleViewport({0, 30, 100, 300});
    step();
    EXPECT_THAT(world->children(), ElementsAre(first, second, distant, under));
}

/// The container looks only near its viewport along the members sorted by their tops; whatever moved since they were
/// sorted, however tall or far, must still be found as a look at every member finds it.
TEST_F(TreeTest, ACullingSpriteFindsWhatALookAtEveryMemberFinds) {
    const auto world = put(make<CullingSprite>(Rectangle{0, 0, 100, 4000}));
    std::uint32_t seed = 7;
    // A small generator with a fixed seed, so that a failing round can be repeated. Unsigned
    // overflow wraps by definition, and the lowest eight bits are dropped because they repeat
    // after few steps in such a generator. The result lies between 0 and below - 1.
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525 + 1013904223;
        return (seed >> 8) % below;
    };
    struct Entry {
        Ref<Quad> quad;
        int order;
    };
    std::vector<Entry> entries;
    for (int index = 0; index < 120; ++index) {
        // A few reach down most of the world, as a long background does.
        const double height = index % 40 == 3 ? 3000 : 5.0 + next(60);
        const auto quad = make<Quad>(10, height);
        quad->setY(next(3800));
        // Only 12 indices for 120 members, so many share one and the order of entry matters.
        const int order = static_cast<int>(next(12));
        world->addChildAt(quad, order);
        entries.push_back({quad, order});
    }
    // The slow way: looks at every member, keeps those that meet the viewport, edges included, and
    // sorts them by order. The sort has to be stable, because entries stand in the order they were
    // added and equal indices must keep it.
    const auto expected = [&] {
        std::vector<Entry> meeting;
        const Rectangle& viewport = world->visibleViewport();
        for (const Entry& entry : entries) {
            const Rectangle bounds = entry.quad->bounds();
            if (bounds.y <= viewport.bottom() && bounds.bottom() >= viewport.y) {
                meeting.push_back(entry);
            }
        }
        std::ranges::stable_sort(meeting, {}, &Entry::order);
        std::vector<DisplayObject*> shown;
        for (const Entry& entry : meeting) {
            shown.push_back(entry.quad.get());
        }
        return shown;
    };
    for (int round = 0; round < 60; ++round) {
        world->setVisibleViewport({0, -100.0 + next(4000), 100, 50.0 + next(400)});
        // A few members move up or down, and past some rounds more than the container follows one by one.
        const int moves = round % 10 == 9 ? 50 : static_cast<int>(next(4));
        for (int move = 0; move < moves; ++move) {
            Entry& entry = entries[next(static_cast<std::uint32_t>(entries.size()))];
            entry.quad->setY(next(2) == 0 ? entry.quad->y() + 15 : next(3800));
            if (next(5) == 0) {
                entry.quad->setHeight(5.0 + next(600));
            }
            // Called after both changes, so that the container learns the new top and the new
            // height together.
            EXPECT_TRUE(world->updateChild(entry.quad.get()));
        }
        // Sideways only.
        entries[next(static_cast<std::uint32_t>(entries.size()))].quad->setX(next(90));
        if (round % 15 == 7) {
            // The container and the list drop the same member, so that both go on describing the
            // same set.
            world->removeChild(entries.back().quad);
            entries.pop_back();
        }
        step();
        std::vector<DisplayObject*> shown;
        for (const Ref<DisplayObject>& child : world->children()) {
            shown.push_back(child.get());
        }
        // ASSERT ends the test at the first wrong round, as later ones would only repeat the
        // difference.
        ASSERT_EQ(shown, expected()) << "round " << round;
    }
}

TEST_F(TreeTest, AFrameClipLoopsOrRestsOnItsLastFrame) {
    const std::vector frames{Texture::empty(1, 1), Texture::empty(1, 1), Texture::empty(1, 1)};
    const auto clip = make<FrameClip>(frames, 10);
    int rounds = 0;
    clip->addEventListener(Event::COMPLETE, callback([&] { ++rounds; }));
    Clock::main().add(clip);
    // 24 steps are 0.4 seconds. Three frames at 10 per second take 0.3, so one round is complete
    // and the second frame is showing.
    step(24);
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(clip->texture(), frames[1]);

    clip->setLoop(false);
    // Ample time for several rounds, yet only the one under way may finish: COMPLETE comes once
    // more and the clip stops on index 2.
    step(60);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(TreeTest, AStoppedDisplayFreezesTweensOfItsObjects) {
    const auto card = put(make<Sprite3D>());
    Clock::main().tween(card, 1).animate("rotationY", 1).animate("x", 60);
    step(30);
    display().stop();
    // Without the stop these steps would finish the tween at 1 and 60. Both values must stay
    // halfway instead, the 3D rotation as well as the plain position.
    step(30);
    EXPECT_NEAR(card->rotationY(), 0.5, 1e-6);
    EXPECT_NEAR(card->x(), 30, 1e-6);
}

} // namespace
} // namespace skyrowan
