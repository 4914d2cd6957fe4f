/*
 * Drives the two kinds of bone animation, SkeletalAnimation made from "skelva" and TweenAnimation
 * made from "juggle", from the factory through init and play to dispose. A test typically makes
 * one with figure() or puppet(), sets what has to be in place before init, and hands it to
 * ready(), which runs init and puts it on the stage. Callbacks and listeners append to the shared
 * string heard, so one comparison checks both what ran and in which order. The disposal tests ask
 * DisplayManager whether the skeleton and the atlas are still loaded.
 */
#include "AnimationFixture.h"
#include "engine/core/Error.h"
#include "foundation/config/Config.h"
#include "game/animation/AnimationsManager.h"
#include "game/animation/bones/BoneAnimationFollower.h"
#include "game/animation/bones/EmptyAnimation.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/animation/bones/TweenAnimation.h"
#include "game/animation/poses/JuggleBone.h"
#include "game/animation/poses/JuggleSkeleton.h"
#include "game/session/Context.h"
#include "game/shell/views/records/AnimationUIProperties.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BoneAnimationTest : public AnimationFixture {
protected:
    static Ref<SkeletalAnimation> figure(bool forBlow = false) {
        return as<SkeletalAnimation>(create("skelva", "figure", forBlow));
    }
    static Ref<TweenAnimation> puppet() { return as<TweenAnimation>(create("juggle", "puppet")); }
    static bool isLoaded() { return DisplayManager::getObject("figure") && DisplayManager::getTexture("parts"); }

    /// What plays in the middle of each of the next half seconds.
    std::string watch(const SkeletalAnimation& animation, int halfSeconds) {
        std::string names;
        for (int half = 0; half < halfSeconds; ++half) {
            // The lengths in "figure" are 1 and 0.5 seconds, so at normal speed changes fall on
            // the edges of the half seconds. Sampling a quarter second in keeps clear of them.
            wait(0.25);
            names += animation.playingAnimationName() + " ";
            wait(0.25);
        }
        return names;
    }
};

TEST_F(BoneAnimationTest, TheFactoryStandsInForEmptyAtlasesAndRefusesUnknownTypes) {
    const auto empty = AnimationCreateHelper::createAnimation(Value::map({{"atlasName", "empty"}}));
    ASSERT_TRUE(is<EmptyAnimation>(empty));
    // There is nothing to play, so the callback runs inside the call, with no wait before the
    // check.
    empty->playOnce("any", noting("ended"));
    EXPECT_EQ(heard, "ended ");
    EXPECT_THROW(create("", "figure"), Error);

    // The switch is read from the factory when an animation is made, so it has to be set before
    // figure(). Init then stays pending until the animation's own flag is cleared, and goes on
    // without a second call.
    AnimationCreateHelper::setWaitForAssetsNames(true);
    const auto waiting = figure();
    waiting->init();
    wait(0.1);
    EXPECT_FALSE(waiting->isReady());
    waiting->setWaitForAssetsNames(false);
    wait(0.1);
    EXPECT_TRUE(waiting->isReady());
    waiting->dispose();
}

// A view's element makes the animation that the same members written out as data make.
TEST_F(BoneAnimationTest, AnElementMakesWhatItsMembersMake) {
    struct Case {
        std::string atlas;
        std::string compressed;
        std::string type;
        std::string graphics;
        bool border;
        bool waits;
    };
    for (const Case& c :
         {Case{"parts", "", "skelva", "skelva", false, false}, Case{"parts", "partsPacked", "skelva", "", true, true},
          Case{"parts", "", "juggle", "juggle", true, false}}) {
        const auto element = make<AnimationUIProperties>(Value::map({{"atlasName", c.atlas},
                                                                     {"atlasNameCompressed", c.compressed},
                                                                     {"animationType", c.type},
                                                                     {"graphicsType", c.graphics},
                                                                     {"skeletonName", "figure"},
                                                                     {"border", c.border},
                                                                     {"waitForAssetsNames", c.waits}}));
        const auto fromElement = AnimationCreateHelper::createAnimation(Value(element));
        const auto fromData = AnimationCreateHelper::createAnimation(SerializableObject::objectToDictionary(element));
        ASSERT_TRUE(fromElement && fromData) << c.type;
        // typeid of a reference to the interface gives the concrete class of the object. Applied
        // to the Ref itself it would compare only the handles.
        const IBoneAnimation& elementMade = *fromElement;
        const IBoneAnimation& dataMade = *fromData;
        EXPECT_EQ(typeid(elementMade), typeid(dataMade)) << c.type;
        // A compressed name, where there is one, takes the place of the atlas name: the second
        // case gives "partsPacked".
        EXPECT_EQ(fromElement->atlasName(), c.compressed.empty() ? c.atlas : c.compressed);
        EXPECT_EQ(fromElement->atlasName(), fromData->atlasName()) << c.type;
        EXPECT_EQ(fromElement->skeletonName(), fromData->skeletonName()) << c.type;
        EXPECT_EQ(fromElement->graphicsType(), fromData->graphicsType()) << c.type;
        EXPECT_EQ(fromElement->border(), c.border) << c.type;
        EXPECT_EQ(fromElement->border(), fromData->border()) << c.type;
        EXPECT_EQ(fromElement->waitForAssetsNames(), fromData->waitForAssetsNames()) << c.type;
    }
}

TEST_F(BoneAnimationTest, WithItsAssetsAtHandItIsReadyInsideInitAndFitsItsBox) {
    // This one stays on the stage and keeps the assets loaded, which lets the second one finish
    // inside its own init call.
    ready(figure());
    const auto second = figure();
    second->setScaleX(-2);
    second->setScaleY(2);
    root().addChild(second);
    second->addListener("initComplete", callback([this](IBoneAnimation* built) { heard += built->skeletonName(); }));
    second->addEventListener(IBoneAnimation::EVENT_INIT_COMPLETE, callback([this] { heard += "event "; }));
    second->init(callback([&] { heard += second->playingAnimationName() + " "; }));
    // The order is fixed: first the callback given to init, then the event, then the
    // "initComplete" listener, although that listener was added before the event's.
    EXPECT_EQ(heard, "idle event figure");
    // The scales set to -2 and 2 before init read -0.5 and 0.5 after it: both shrink by the same
    // factor, and the mirroring sign is kept.
    EXPECT_EQ((Point{second->scaleX(), second->scaleY()}), (Point{-0.5, 0.5}));
}

TEST_F(BoneAnimationTest, AssetsGoWithTheirLastUserHoweverOftenItWasHandedThem) {
    const auto delayed = figure();
    delayed->setStartDelay(0.5);
    delayed->init();
    wait(0.2);
    EXPECT_FALSE(delayed->isReady());
    const auto second = ready(figure());
    const auto neverLoaded = figure();
    neverLoaded->dispose();
    // Neither the animation that was never initialised nor the repeated dispose may use up the
    // hold that the second one has on the assets. They go only when that one is disposed.
    delayed->dispose();
    delayed->dispose();
    EXPECT_TRUE(isLoaded());
    EXPECT_THAT(context().one<AnimationsManager>().getAnimationsInfo(true, false, "fig"),
                HasSubstr("active=1 playing=1 onStage=1 visible=1 waiting=0\n\t1.\tskeleton=figure atlas=parts"));
    second->dispose();
    EXPECT_FALSE(DisplayManager::getObject("figure"));
    EXPECT_FALSE(DisplayManager::getTexture("parts"));
    EXPECT_EQ(second->skeletonName(), "");
}

TEST_F(BoneAnimationTest, TheAssetsOfAScreenOrOfTheStartStay) {
    context().one<AnimationsManager>().addToStateAssetNames("figure");
    ready(figure())->dispose();
    EXPECT_TRUE(isLoaded());
    // The name has to be taken back before the second half, or the assets would stay for the first
    // reason and the config entry would prove nothing.
    context().one<AnimationsManager>().removeFromStateAssetsNames("figure");
    Config::instance().family(Config::MOBILE_CONFIG).setData(Json::parse(R"({"atlases": ["parts"]})"));
    ready(figure())->dispose();
    EXPECT_TRUE(isLoaded());
}

TEST_F(BoneAnimationTest, ADisposedAnimationLeavesNothingAlive) {
    const auto useOnce = [this] {
        for (const auto& animation : {ready(figure()), ready(puppet())}) {
            animation->playOnce("wave", noting("ended"));
            BoneAnimationFollowerFactory::createFollower(make<Sprite>(), animation, "hand");
            step();
            animation->removeFromParent(true);
        }
        // The list in the loop holds references to both animations, and they end with the loop.
        // This step therefore runs after the last of them is gone and before the objects are
        // counted.
        step();
        return Counted::liveCountByClass();
    };
    // The first round may leave behind objects that are made once and kept, so the counts are
    // compared between two rounds and not with zero. The plays cut off by the removal must not
    // report an end either.
    const auto afterFirst = useOnce();
    EXPECT_EQ(useOnce(), afterFirst);
    EXPECT_EQ(heard, "");
}

TEST_F(BoneAnimationTest, ASinglePlaySendsItsEventsAndReturnsToTheLoop) {
    const auto animation = figure();
    ready(animation);
    animation->addListener("apply", callback([this](const std::string& text) { heard += text + " "; }));
    animation->playOnce("bow", noting("cut"));
    // Starting "wave" ends "bow" early, and the callback of "bow" runs within this call.
    animation->playOnce("wave", noting("ended"));
    EXPECT_EQ(heard, "cut ");
    // The track's values are added to the bone's own place: 10 from "at" and 5 from the start of
    // "5 65" give 15, before any time has passed.
    EXPECT_NEAR(animation->getBonePosition("hand")->x, 15, 1e-6);
    EXPECT_EQ(watch(*animation, 3), "wave wave idle ");
    EXPECT_EQ(heard, "cut left ended ");
}

TEST_F(BoneAnimationTest, RepeatsQueueBehindTheLoopAndRunAtTheirOwnSpeed) {
    const auto animation = figure();
    ready(animation);
    animation->setCustomTimeScale(2);
    animation->playAnimation("wave", 3);
    // The loop finishes its round of 1 second at normal speed, then three waves at double speed
    // take half a second each, and the loop returns at 2.5 seconds.
    EXPECT_EQ(watch(*animation, 6), "idle idle wave wave wave idle ");
}

TEST_F(BoneAnimationTest, ASequencePlaysEachNameEvenTwiceInARow) {
    const auto animation = figure();
    animation->setAnimationSeqence({"bow", "bow", "wave"});
    ready(animation);
    // Two bows of half a second and a wave of 1 second fill four samples. If the repeated name
    // were merged into one, the second sample would already be "wave".
    EXPECT_EQ(watch(*animation, 5), "bow bow wave wave idle ");
}

TEST_F(BoneAnimationTest, StoppedBeforeItIsBuiltItShowsAFirstPose) {
    const auto animation = figure();
    animation->gotoAndStop("wave");
    ready(animation);
    wait(0.5);
    EXPECT_FALSE(animation->playing());
    // Still the first pose of "wave": had it been playing, half a second would have brought the
    // hand to about 10 + 35 = 45.
    EXPECT_NEAR(animation->getBonePosition("hand")->x, 15, 1e-6);
}

TEST_F(BoneAnimationTest, ABlowKeepsItsSpeedAndMayBeDisposedByThePlayThatItCuts) {
    SkeletalAnimation::setTimeScale(10);
    const auto blow = figure(true);
    ready(blow);
    blow->playOnce("wave", callback([&] { blow->dispose(); }));
    // At the global scale of 10 the wave would be over after 0.1 seconds. The sample at 0.25 still
    // finds it, so a blow does not follow that scale.
    EXPECT_EQ(watch(*blow, 1), "wave ");
    // This play cuts "wave", whose callback disposes the animation while playOnce is still
    // running. The call has to get through that and leave the animation not ready.
    blow->playOnce("bow");
    EXPECT_FALSE(blow->isReady());
}

TEST_F(BoneAnimationTest, AWrongSkeletonStillCallsBack) {
    put("skeletons/broken.json", R"({"bones": {"a": {"image": "missing"}}})");
    // Each of the two bones names the other as its parent, so no order exists in which a parent
    // comes first.
    put("skeletons/knot.json", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})");
    for (const auto& animation : {create("skelva", "broken"), create("juggle", "knot")}) {
        animation->init(callback([this] { heard += "called "; }));
        wait(0.1);
        animation->setBorder(false);
        // After a failed build the border stays on, even when it is set to false.
        EXPECT_TRUE(animation->border());
        EXPECT_FALSE(animation->isReady());
    }
    EXPECT_EQ(heard, "called called ");
    EXPECT_THAT(faults().take(), ElementsAre(HasSubstr("broken"), HasSubstr("its own ancestor")));
}

TEST_F(BoneAnimationTest, PoseCyclesCarryOverAndEndAfterAllTheirRepeats) {
    const auto animation = puppet();
    ready(animation);
    const Ref<JuggleBone> arm = animation->juggleSkeleton()->findBone("arm");
    animation->playOnce("wave", noting("dropped"));
    animation->playOnce("wave", noting("ended"));
    // The arm's keys are absolute: x goes from 0 to 10 in the first second and to 30 in the next.
    // At 1.5 seconds it is 20, and 0.75 more runs 0.25 into the next cycle, giving 2.5.
    arm->advanceTime(1.5);
    EXPECT_EQ(arm->x(), 20);
    arm->advanceTime(0.75);
    EXPECT_EQ(arm->x(), 2.5);
    // Three repeats of the arm's 2 second cycle make 6 seconds. Moving the arm by hand does not
    // bring the end nearer, and the callback of the first, replaced "wave" is never called.
    wait(5.9);
    EXPECT_EQ(heard, "");
    wait(0.2);
    EXPECT_EQ(heard, "ended ");
    EXPECT_EQ(animation->juggleSkeleton()->currentAnimation()->name(), "idle");
}

TEST_F(BoneAnimationTest, APoseCycleWithoutTimeIsAppliedOnce) {
    const auto animation = puppet();
    ready(animation);
    animation->playOnce("wave", noting("cut"));
    animation->playAnimation("jump");
    step();
    const JuggleBone* arm = animation->juggleSkeleton()->findBone("arm");
    // No key of "jump" has a positive time, so all are applied in order at once: x 4 replaces x 2,
    // and y 3 from the middle key remains.
    EXPECT_EQ((Point{arm->x(), arm->y()}), (Point{4, 3}));
    EXPECT_EQ(heard, "cut ");
}

TEST_F(BoneAnimationTest, ASkinTakesBackTheOneBefore) {
    const auto animation = puppet();
    animation->setGraphicsType("skelva");
    animation->setSkin("big");
    ready(animation);
    const JuggleBone* arm = animation->juggleSkeleton()->findBone("arm");
    EXPECT_EQ(arm->get(&PoseData::width), 16);
    // The skin "other" does not mention the arm, so its width has to fall back from 16 to the 8 of
    // the skeleton's own pose.
    animation->setSkin("other");
    EXPECT_EQ(arm->get(&PoseData::width), 8);
}

TEST(PoseData, LongKeysWinAndThePoolForgets) {
    const auto pose = PoseData::fromPool(Json::parse(R"({"r": 90, "scaleY": 3, "s": 2, "x": 5})"));
    // The key "r" is in degrees, and the stored rotation is in radians.
    EXPECT_DOUBLE_EQ(pose->rotation, PI / 2);
    EXPECT_EQ((Point{pose->scaleX, pose->scaleY}), (Point{2, 3}));
    PoseData::toPool(pose);
    // The pool hands the same object out again, so the old handle shows its new content. The x of
    // 5 must be gone, and NaN marks a value that was not given.
    EXPECT_EQ(PoseData::fromPool(Json::parse(R"({"y": 1})")).get(), pose.get());
    EXPECT_TRUE(std::isnan(pose->x));
}

TEST_F(BoneAnimationTest, AFollowerWaitsForItsAnimationAndRidesOnTheBone) {
    for (const auto& [animation, bone] :
         {std::pair{create("skelva", "figure"), "hand"}, {create("juggle", "puppet"), "body"}}) {
        const auto rider = make<Sprite>();
        root().addChild(rider);
        // The follower is made before init, when there is no bone to find yet, and has to pick it
        // up once the animation is built.
        const auto follower = BoneAnimationFollowerFactory::createFollower(rider, animation, bone);
        ready(animation)->moveTo(100, 0);
        step();
        EXPECT_EQ((Point{rider->x(), rider->y()}), (Point{110, 20})) << bone;
        follower->release();
        animation->setX(0);
        step();
        // Once released, the rider keeps its last place. Still following, it would have moved to
        // 10.
        EXPECT_EQ(rider->x(), 110);
    }
}

} // namespace
} // namespace skyrowan
