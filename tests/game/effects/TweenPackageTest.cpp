/*
 * Runs tween packages described in JSON on one 80 by 40 quad and checks values, end callbacks and
 * lifetime frame by frame. A package is either looked up by name in the animation config or read
 * from the text passed in. Its completion handler writes to a shared string, so a missing, early
 * or repeated end shows up there. The clock's size and a weak reference show whether a package
 * that should be gone is still held.
 */
#include "game/animation/actions/TweenPackage.h"
#include "game/field/effects/actions/TweenPackageExtended.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"

#include "AnimationFixture.h"
#include "engine/display/Quad.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"

namespace skyrowan {
namespace {

class TweenPackageTest : public AnimationFixture {
protected:
    TweenPackageTest() {
        // The kinds that dress dialogs and masks, as start-up makes them.
        TweenPackageExtended::answerKinds(context());
        root().addChild(target);
    }

    // The empty name makes the package come from the given text instead of the config. Its end is
    // always noted as "ended", unless a test replaces the handler.
    Ref<TweenPackage> play(std::string_view json, bool paused = false, bool restartable = false) {
        return TweenPackage::tween(target, "", noting("ended"), Json::parse(json), paused, true, restartable);
    }

    Ref<Quad> target = make<Quad>(80, 40);
};

TEST_F(TweenPackageTest, EndsAFrameAfterItsCycles) {
    Config::instance().family(Config::ANIMATION_CONFIG).setData(Json::parse(R"({"tweenPackageAnimations": {"fade": {
        "repeatCount": 3, "tweens": [null, {"duration": 0.5, "delay": 0.25, "repeatCount": 2, "reverse": true,
                                            "targetProperties": {"alpha": 0}}]}}})"));
    const auto package = TweenPackage::tween(target, "fade", noting("ended"));
    // The delay counts once per package cycle: 0.25 + 2 x 0.5 = 1.25 s, three times. The null in
    // the list is skipped.
    EXPECT_EQ(package->duration(), 3.75);
    // 195 frames are 3.25 s. The third cycle begins at 2.5 s, waits until 2.75 and has faded out
    // fully at 3.25; the 30 frames after that bring it back.
    step(195);
    EXPECT_NEAR(target->alpha(), 0, 1e-6);
    step(30);
    // All 225 frames of the 3.75 s have passed and the end is still not told; it needs one more
    // frame.
    EXPECT_EQ(heard, "");
    step();
    package->stop(true);
    EXPECT_EQ(heard, "ended ");
    // A finished package lets go of its target, so code that keeps the package must expect none.
    EXPECT_FALSE(package->target());
    EXPECT_FALSE(TweenPackage::tween(target, "missing"));
    EXPECT_FALSE(TweenPackage::tween(nullptr, "fade"));
}

TEST_F(TweenPackageTest, EachKeyHasItsOwnUnit) {
    target->setScale(2);
    target->setY(7);
    play(R"({"tweens": [{"duration": 0.1, "targetProperties":
        {"x": 0.5, "targetY": -0.25, "scaleX": 1.5, "rotation": 90, "unknown": 1}}]})");
    wait(0.2);
    // A plain x is not measured by the quad: 0.5 lands at 322.5, although the quad is 160 wide at
    // its scale of 2.
    EXPECT_DOUBLE_EQ(target->x(), 1290 / 4.0);
    // targetY is a share of the scaled height, added to the start: 7 - 0.25 x 80 = -13.
    EXPECT_DOUBLE_EQ(target->y(), -13);
    // Scale multiplies the starting scale, 2 x 1.5, and rotation is written in degrees but kept in
    // radians. The unknown key is ignored.
    EXPECT_DOUBLE_EQ(target->scaleX(), 3);
    EXPECT_DOUBLE_EQ(target->rotation(), PI / 2);
}

TEST_F(TweenPackageTest, ASingleReversedRunJumpsAtOnceAndAPausedStopUndoesThat) {
    const auto json =
        R"({"tweens": [{"delay": 1, "duration": 1, "reverse": true, "targetProperties": {"scale": 1.5}}]})";
    const auto paused = play(json, true);
    wait(3);
    // A reversed single run starts from its far value, and it takes that value even while paused
    // and before its delay is over.
    EXPECT_EQ(target->scaleY(), 1.5);
    paused->stop();
    EXPECT_EQ(target->scaleY(), 1);

    play(json);
    wait(1.5);
    // One second of delay and half of the run: halfway from 1.5 back to 1.
    EXPECT_NEAR(target->scaleY(), 1.25, 1e-6);
}

TEST_F(TweenPackageTest, ARestartedPackageForgetsTheEndOfItsEarlierRun) {
    const auto package = play(R"({"tweens": [{"duration": 1, "targetProperties": {"targetX": 1}}]})", false, true);
    wait(0.5);
    package->stop(false, true);
    EXPECT_EQ(target->x(), 0);
    package->setCompleteHandler(noting("again"));
    package->start();
    wait(0.9);
    // The first run would have ended 0.5 s into this one. Silence at 0.9 s shows that its end was
    // cancelled by the stop.
    EXPECT_EQ(heard, "");
    // Halts the movement at 0.9 x 80 = 72 but leaves the package's own end standing, so the
    // handler still runs.
    TweenPackage::removeTweens(target);
    wait(0.2);
    EXPECT_EQ(heard, "again ");
    EXPECT_NEAR(target->x(), 72, 1e-6);
}

TEST_F(TweenPackageTest, OnlyAnEndlessPackageStaysOnTheClock) {
    const std::size_t before = Clock::main().size();
    const auto endless = play(R"({"tweens": [{"duration": 1, "repeatCount": 0, "targetProperties": {"alpha": 0}}]})");
    play(R"({"tweens": [{"duration": 1}]})");
    target->removeFromParent(true);
    wait(3);
    EXPECT_EQ(endless->duration(), IAction::ENDLESS);
    // The finite package has left the clock, and the endless one stays although its target is
    // disposed. Whoever starts an endless package has to stop it.
    EXPECT_EQ(Clock::main().size(), before + 1);
    EXPECT_EQ(heard, "");
}

// A window steps an idle stir that only waits for the next as seldom as its loops, from its first step on, at the
// turns that the fastest loops draw anyway, and still ends it at the turn of its end; a game that draws nothing steps
// it at every turn.
TEST_F(TweenPackageTest, AWindowStepsAPackageThatChainsALookAtTheTurnsOfItsLoopsFromItsFirstStep) {
    const auto changesUntilItEnds = [&](double alpha) {
        // The mark is set after the package starts but before its first step, so pacing must apply
        // from that step on.
        const auto package =
            play(fmt::format(R"({{"tweens": [{{"duration": 0.5, "targetProperties": {{"alpha": {}}}}}]}})", alpha));
        package->setChainsLook();
        heard.clear();
        int changes = 0;
        int turns = 0;
        // The bound of 120 turns keeps a package that never ends from hanging the test.
        for (double before = target->alpha(); heard.empty() && turns < 120; ++turns) {
            step();
            changes += target->alpha() != before ? 1 : 0;
            before = target->alpha();
        }
        EXPECT_EQ(heard, "ended ");
        EXPECT_DOUBLE_EQ(target->alpha(), alpha) << "it stands where it would have stood";
        return std::pair(changes, turns);
    };
    display().setPacesLoops(true);
    const auto [pacedChanges, pacedTurns] = changesUntilItEnds(0.25);
    EXPECT_GE(pacedChanges, 7);
    EXPECT_LE(pacedChanges, 9) << "thirty turns stepped at every fourth";
    EXPECT_LE(pacedTurns, 30 + 3 + 1) << "its end waits at most three turns, and the package ends a frame after";
    display().setPacesLoops(false);
    // Fades back from 0.25 to 1, so that every one of the 30 frames changes the value; the 31st
    // tells the end.
    const auto [changes, turns] = changesUntilItEnds(1);
    EXPECT_EQ(changes, 30);
    EXPECT_EQ(turns, 31);
}

TEST_F(TweenPackageTest, APackageThatWaitsForAFrameGoesWithItsTarget) {
    target->removeFromParent();
    // Held weakly, so the test itself does not keep the package alive. Off the stage it neither
    // runs nor ends, and disposing the target is what frees it.
    const Weak<TweenPackage> package = play(R"({"tweens": [{"duration": 0.1}]})");
    wait(1);
    EXPECT_TRUE(package);
    target->dispose();
    step();
    EXPECT_FALSE(package);
}

TEST_F(TweenPackageTest, TheMaskKindTweensTheThresholdOfAContainersPicture) {
    const auto holder = make<Sprite>();
    root().addChild(holder);
    holder->addChild(target);
    TweenPackage::tween(holder, "", {}, Json::parse(R"({"maskTargetName": "none",
        "tweens": [{"duration": 1, "targetProperties": {"threshold": 0.8}}]})"));
    wait(0.5);
    // The tween is given the holder, but the threshold lands on the picture inside it: half of 0.8
    // after half the time.
    EXPECT_NEAR(target->maskThreshold().value(), 0.4, 1e-6);
}

TEST_F(TweenPackageTest, ACopyFliesBackToItsSourceAndIsRemoved) {
    root().addChild(&context().one<MobileRoot>());
    target->moveTo(100, 200);
    const auto package = play(R"({"cloneTarget": true, "tweens": [
        {"duration": 1, "targetProperties": {"destinationName": ""}}]})");
    // With cloneTarget the package works on a copy, so target() is not the quad that was passed
    // in.
    const Ref<DisplayObject> copy = package->target();
    ASSERT_NE(copy.get(), target.get());
    EXPECT_EQ((Point{copy->x(), copy->y()}), (Point{100, 200}));
    wait(1);
    // The quad's corner at (100, 200) plus half its size, 40 and 20, is its centre, where the
    // flight ends.
    EXPECT_EQ((Point{copy->x(), copy->y()}), (Point{140, 220}));
    package->stop();
    EXPECT_FALSE(copy->parent());
}

} // namespace
} // namespace skyrowan
