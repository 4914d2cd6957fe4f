/*
 * Builds skeletons from short JSON texts, plays animations on them and checks poses, events,
 * completions, drawing and the errors of faulty input. `viewOf` reads the text with `squareNamed`
 * as its picture lookup, a test sets animations on the view's state, `play` steps the view, and
 * reading a bone or the bounds gives the pose. Many tests share the `WALKER` skeleton. Since bones
 * are posed only when they are read, several tests run two equal skeletons and read one of them
 * seldom, to show that reading late changes nothing.
 */
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonView.h"
#include "support/Harness.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The start of the name picks the size and its end the colour: "wide_red" is 90 by 30 in red,
// "plain" 20 by 20 in white. A name that starts with "lost" gives null, which makes reading a
// skeleton fail with an unknown picture.
Ref<Texture> squareNamed(const std::string& name) {
    if (name.starts_with("wide")) {
        return Texture::fromColor(90, 30, name.ends_with("red") ? 0xff0000 : 0xffffff);
    }
    return name.starts_with("lost") ? nullptr : Texture::fromColor(20, 20, name.ends_with("red") ? 0xff0000 : 0xffffff);
}

Ref<SkeletonView> viewOf(std::string_view json, double mixTime = 0) {
    return make<SkeletonView>(SkeletonData::read(Json::parse(json), squareNamed), mixTime);
}

// Steps of 1.0 / 60 are not exact in binary, so several tests that hinge on a moment stop one step
// short of it or go one past it.
void play(SkeletonView& view, int steps) {
    for (int i = 0; i < steps; ++i) {
        view.advanceTime(1.0 / 60);
    }
}

// Rounded to a tenth, so that tests can compare positions for equality in spite of rounding
// errors. Reading the position also makes a pending pose take effect, and an unknown bone throws
// through `value()`.
Point placeOf(const SkeletonView& view, std::string_view bone) {
    const Point place = view.skeleton()->bonePosition(bone).value();
    return {std::round(place.x * 10) / 10, std::round(place.y * 10) / 10};
}

// No animation here gives a length, and each lasts one second. "go" is at 100 from its first
// moment, which tells its start apart from the setup pose at 0; "blink" shows no picture for half
// a second and then the hat.
constexpr const char* WALKER = R"({
    "events": {"drop": "left"},
    "bones": {"a": {"image": "plain", "images": {"hat": "red"}}},
    "animations": {
        "idle": {"a.x": 0, "events": {"step": [0, 0.5]}},
        "go": {"a.x": "100 200/linear", "events": {"drop": 1}},
        "blink": {"a.image": "- hat"}
    }})";

TEST(Skeleton, BonesFollowTheirParentsMirrorsAndFlips) {
    const auto view = viewOf(R"({"origin": [0, 5], "bones": {
        "hand": {"parent": "armR", "at": [10, 0]},
        "armL": {"at": [-30, 0], "rotate": 90, "scale": 2},
        "armR": {"like": "armL", "mirror": true}}})");
    // The hand's 10 are doubled and turned by the arm to (0, 20); the mirrored arm stands at x =
    // 30 and the origin adds 5 to y, which gives (30, 25). Flipped and moved to 100, x becomes 100
    // - 30 = 70. The hand is also listed before its parent, so the order in the file does not
    // matter.
    EXPECT_EQ(placeOf(*view, "hand"), (Point{30, 25}));
    view->skeleton()->setFlipX(true);
    view->skeleton()->setX(100);
    EXPECT_EQ(placeOf(*view, "hand"), (Point{70, 25}));
    EXPECT_FALSE(view->skeleton()->bonePosition("tail"));
}

TEST(Skeleton, TracksGiveTheirValueAtHalfASecond) {
    // Half a second is a quarter of the length of 2. Keys without a time spread evenly: "0
    // 40/linear" has gone a quarter of the way, 10, and "0 8 0 0 0" is just at its second key.
    // Before the first key and after the last the value holds, hence 3 and 6. A wave of one round
    // is at its crest after a quarter; with 2 rounds and an offset of .25 it is at 0.25 · 2 + .25
    // = .75 of a round, its lowest point.
    const std::pair<const char*, double> cases[] = {
        {"0 40", 5.9},    {"0 40/linear", 10},      {"0 8 0 0 0", 8},        {"0 25%:7 0", 7},     {"1:3 9", 3},
        {".1:1 .2:6", 6}, {"0 1:40/in", 10},        {"0 1:40/out", 30},      {"0 1:40/step", 0},   {"~5", 5},
        {"~5 2 .25", -5}, {"0 1:40/.5,0,.5,1", 20}, {"0 1:40/bounce", 30.6}, {"0 1:40/back", 43.5}};
    for (const auto& [track, expected] : cases) {
        const auto view = viewOf(
            fmt::format(R"({{"bones": {{"a": {{}}}}, "animations": {{"t": {{"length": 2, "a.x": "{}"}}}}}})", track));
        view->state()->setAnimation(0, "t", false);
        play(*view, 30);
        EXPECT_EQ(placeOf(*view, "a").x, expected) << track;
    }
}

TEST(Skeleton, StaggeredCopiesFanOutAndAllArriveByTheEnd) {
    const auto view = viewOf(R"({"bones": {"s": {"at": [5, 0], "copies": 4, "stagger": 0.1}},
                                 "animations": {"burst": {"s.y": "0 -50"}}})");
    view->state()->setAnimation(0, "burst", false);
    const auto bones = [&] { return view->skeleton()->bones(); };
    play(*view, 12);
    // After 0.2 seconds the first copy has moved, while the fourth, held back by 3 · 0.1 seconds,
    // has yet to start.
    EXPECT_LT(bones()[0].world.ty, -1);
    EXPECT_NEAR(bones()[3].world.tx, 5, 1e-6);
    play(*view, 48);
    // Four copies stand a quarter turn apart, so the second flies right to 5 + 50 and the fourth
    // left to 5 - 50. The stagger shortens the time that a copy flies and does not lengthen the
    // animation.
    EXPECT_NEAR(bones()[1].world.tx, 55, 1e-6);
    EXPECT_NEAR(bones()[3].world.tx, -45, 1e-6);
}

TEST(Skeleton, QueueSendsEventsAndCompletionsInOrder) {
    const auto view = viewOf(WALKER);
    std::vector<std::string> heard;
    AnimationState& state = *view->state();
    state.onEvent = callback([&](const std::string& name, const std::string& text) { heard.push_back(name + text); });
    state.addAnimation(0, "idle", true)->onComplete.push_back(callback([&] { heard.push_back("round"); }));
    const auto go = state.addAnimation(0, "go", false);
    go->timeScale = 2;
    go->onComplete.push_back(callback([&] { heard.push_back("done"); }));
    EXPECT_FALSE(view->isAtRest());
    // One round of idle takes 60 steps and go, at double speed, 30 more: 89 steps stop just before
    // go's event and its end.
    play(*view, 89);
    EXPECT_THAT(heard, ElementsAre("step", "step", "step", "round"));
    EXPECT_FALSE(view->isAtRest());
    play(*view, 60);
    // The event carries the text that the skeleton gives for its name, "left", and at the same
    // moment it is heard before the completion.
    EXPECT_THAT(std::span(heard).subspan(4), ElementsAre("dropleft", "done"));
    EXPECT_FALSE(state.current(0));
    // With the last play over, a step of any length changes nothing.
    EXPECT_TRUE(view->isAtRest());
    // An ended play leaves the bone where its last key put it.
    EXPECT_EQ(placeOf(*view, "a").x, 200);
}

TEST(Skeleton, OnlyAnEndlessLoopThatNobodyWaitsForChangesNothingButItsLook) {
    const auto view = viewOf(WALKER);
    AnimationState& state = *view->state();
    const auto idle = state.setAnimation(0, "idle", true);
    EXPECT_EQ(view->onlyChangesLookOf(), view.get());
    idle->onComplete.push_back(callback([] {}));
    EXPECT_EQ(view->onlyChangesLookOf(), nullptr);
    // Without the listener the loop is a mere look again, so the null that follows is due to the
    // queued play alone.
    idle->onComplete.clear();
    state.addAnimation(0, "go", false);
    EXPECT_EQ(view->onlyChangesLookOf(), nullptr);
    state.setAnimation(0, "go", false);
    EXPECT_EQ(view->onlyChangesLookOf(), nullptr);
}

TEST(Skeleton, APlayToldThatItChainsALookChangesOnlyThatLookUntilItsEnd) {
    const auto view = viewOf(WALKER);
    AnimationState& state = *view->state();
    const auto go = state.setAnimation(0, "go", false);
    go->onComplete.push_back(callback([] {}));
    EXPECT_EQ(view->onlyChainsLookOf(), nullptr) << "a play not told so";
    go->chainsLook = true;
    EXPECT_EQ(view->onlyChainsLookOf(), view.get());
    EXPECT_EQ(view->onlyChangesLookOf(), nullptr) << "it ends, so it is no loop, and every step plays it unpaced";
    play(*view, 30);
    // Half a second has been played at normal speed, so what is left is the duration less 0.5.
    EXPECT_NEAR(view->untilSwitch(), go->animation().duration - 0.5, 1e-9);

    // Its event, where somebody listens, or a single play queued behind it is more than a look.
    state.onEvent = callback([](const std::string&, const std::string&) {});
    EXPECT_EQ(view->onlyChainsLookOf(), nullptr);
    // Taken off again, so that the next null comes from the queued play and not from the listener.
    state.onEvent = {};
    const auto blink = state.addAnimation(0, "blink", false);
    EXPECT_EQ(view->onlyChainsLookOf(), nullptr);

    // An endless loop queued behind it, as the idle that its end goes back to, is a look; one that somebody waits for
    // is not.
    go->next = nullptr;
    const auto idle = state.addAnimation(0, "idle", true);
    EXPECT_EQ(view->onlyChainsLookOf(), view.get());
    idle->onComplete.push_back(callback([] {}));
    EXPECT_EQ(view->onlyChainsLookOf(), nullptr);
    idle->onComplete.clear();
    // The queue is now go, idle, blink: the loop has a follower and so is not endless any more.
    idle->next = blink;
    EXPECT_EQ(view->onlyChainsLookOf(), nullptr);

    // A loop on another track beside it still lets it chain, and an endless loop alone is a loop's business.
    state.clearTrack(0);
    state.setAnimation(1, "blink", false)->chainsLook = true;
    state.setAnimation(2, "idle", true);
    EXPECT_EQ(view->onlyChainsLookOf(), view.get());
    state.clearTrack(1);
    EXPECT_EQ(view->onlyChainsLookOf(), nullptr);
    EXPECT_EQ(view->onlyChangesLookOf(), view.get());
}

TEST(Skeleton, AWaitingLoopDoesNotHoldBackTheNextPlay) {
    const auto view = viewOf(WALKER);
    view->state()->addAnimation(0, "go", false);
    view->state()->addAnimation(0, "idle", true);
    view->state()->addAnimation(0, "blink", false);
    // Go ends after these 60 steps. Idle, a loop that already has a play behind it when its turn
    // comes, is passed over; if it took its turn, blink would wait for a round of it.
    play(*view, 60);
    EXPECT_EQ(view->state()->current(0)->animationName(), "blink");
}

TEST(Skeleton, AHandlerMayReplaceTheTrackOrDisposeTheView) {
    const auto view = viewOf(WALKER);
    bool completed = false;
    // Runs while the first go is completing, and replaces the very track that is being stepped.
    // The dispose handler is set only here because go's event comes before its completion: set
    // earlier, it would dispose the view in the first run.
    const auto replay = [&] {
        view->state()->setAnimation(0, "go", false)->onComplete.push_back(callback([&] { completed = true; }));
        view->state()->onEvent = callback(view, &SkeletonView::dispose);
    };
    view->state()->setAnimation(0, "go", false)->onComplete.push_back(callback(replay));
    play(*view, 61);
    // The second go has only just begun, so x is near its start of 100 and not at 200.
    EXPECT_LT(placeOf(*view, "a").x, 110);
    play(*view, 90);
    // The second go's event disposes the view, and the completion due at the same moment must then
    // not be told.
    EXPECT_FALSE(completed);
}

TEST(Skeleton, CrossFadesFromThePoseBeforeButStillsShowAtOnce) {
    const auto view = viewOf(WALKER, 0.5);
    view->state()->setAnimation(0, "go", false);
    play(*view, 60);
    view->state()->setAnimation(0, "idle", true);
    play(*view, 15);
    // A quarter of a second is half of the mix time: halfway from go's 200 to idle's 0.
    EXPECT_EQ(placeOf(*view, "a").x, 100);
    view->state()->setAnimation(0, "idle", false);
    // `apply` poses without a step and without the fade, so x is 0 at once although a mix time is
    // set.
    view->state()->apply();
    EXPECT_EQ(placeOf(*view, "a").x, 0);
}

TEST(Skeleton, AnAttachmentOutlastsAnimationsThatLeaveItsSlotAlone) {
    const auto view = viewOf(WALKER);
    Skeleton& skeleton = *view->skeleton();
    const int plain = skeleton.bones()[0].picture;
    // The bone has no picture of this name, so the call is refused.
    EXPECT_FALSE(skeleton.setAttachment("a", "cap"));
    ASSERT_TRUE(skeleton.setAttachment("a", "hat"));
    view->state()->setAnimation(0, "go", false);
    play(*view, 1);
    // Go has no key for the picture, so stepping it must leave the hat in place.
    EXPECT_NE(skeleton.bones()[0].picture, plain);
    view->state()->setAnimation(0, "blink", false);
    play(*view, 29);
    // After 29 steps, blink is still in its first half, where "-" means no picture.
    EXPECT_TRUE(view->bounds().isEmpty());
    play(*view, 2);
    // Past the half second the hat shows, 20 by 20 about the bone. The bone is back at x = 0,
    // since blink does not move it and go's last position does not stay.
    EXPECT_EQ(view->bounds(), (Rectangle{-10, -10, 20, 20}));
    skeleton.setToSetupPose();
    EXPECT_EQ(skeleton.bones()[0].picture, plain);
}

// A skeleton is posed only when its bones are read. Read at any step it stands as if it had been posed at every step:
// a handler sees the pose of its step, an attachment set by it shows until the next step, and a new animation fades
// from the pose that the old one had reached.
TEST(Skeleton, APoseReadLateIsThePoseOfEveryStep) {
    const char* const DANCER = R"({
        "bones": {"a": {"image": "plain", "images": {"hat": "red"}}, "b": {"parent": "a", "at": [10, 0]}},
        "animations": {
            "go": {"length": 0.5, "a.x": "0 80/linear", "a.image": "0:plain", "events": {"half": 0.25}},
            "idle": {"a.y": "~4", "b.scale": "1 1.5 1", "events": {"beat": 0.1}}
        }})";
    struct Dancer {
        Ref<SkeletonView> view;
        std::vector<std::string> heard;
        std::vector<int> picturesAfterEvents;
    };
    const auto dancer = [&] {
        // The callbacks below keep a plain pointer to the dancer, so it lives on the heap, where
        // its address stays the same when the owner is passed on.
        auto dancer = std::make_unique<Dancer>(Dancer{viewOf(DANCER, 0.2)});
        AnimationState& state = *dancer->view->state();
        // Sets an attachment and reads the pose within the step. The dancer that is otherwise left
        // unread must therefore be posed up to this step before the hat is put on.
        state.onEvent = callback([one = dancer.get()](const std::string& name, const std::string&) {
            one->view->skeleton()->setAttachment("a", "hat");
            one->heard.push_back(fmt::format("{} {}", name, one->view->skeleton()->bonePosition("b")->x));
            one->picturesAfterEvents.push_back(one->view->skeleton()->bones()[0].picture);
        });
        // Starts idle from within the step in which go ends, so the fade must begin at go's last
        // pose even if nobody has read it.
        state.setAnimation(0, "go", false)->onComplete.push_back(callback([one = dancer.get()] {
            one->view->state()->setAnimation(0, "idle", true);
        }));
        return dancer;
    };
    // Both dancers get the same steps. One is read after each of them, the other only by its
    // handlers and at a few chosen steps.
    const auto watched = dancer();
    const auto unseen = dancer();
    const auto poseOf = [](const SkeletonView& view) {
        std::vector<double> pose;
        for (const Skeleton::Bone& bone : view.skeleton()->bones()) {
            pose.insert(pose.end(), {bone.world.a, bone.world.b, bone.world.tx, bone.world.ty, bone.worldAlpha,
                                     static_cast<double>(bone.picture)});
        }
        return pose;
    };
    for (int step = 1; step <= 100; ++step) {
        watched->view->advanceTime(1.0 / 60);
        unseen->view->advanceTime(1.0 / 60);
        const auto pose = poseOf(*watched->view);
        // Steps 23, 46, 69 and 92 lie far apart, so many steps pass unread before each; step 31 is
        // the first one after go has ended.
        if (step % 23 == 0 || step == 31) {
            EXPECT_EQ(poseOf(*unseen->view), pose) << "at step " << step;
        }
        if (step == 31) {
            // Go ends at x = 80 after 30 steps. One step into a fade of 0.2 seconds a twelfth of
            // it is gone, which leaves about 73.3.
            EXPECT_NEAR(placeOf(*unseen->view, "a").x, 80 * (0.2 - 1.0 / 60) / 0.2, 0.1) << "the fade's start";
        }
    }
    // At 0.25 seconds go is halfway to 80, so the child stands at 40 + 10 = 50. The beats come 0.1
    // seconds into idle's first and second round.
    EXPECT_THAT(unseen->heard, ElementsAre(HasSubstr("half 50.0"), HasSubstr("beat"), HasSubstr("beat")));
    EXPECT_EQ(unseen->heard, watched->heard);
    const int hat = unseen->picturesAfterEvents.back();
    // The handler reads the picture right after setting it, so the hat shows each time, even in
    // go, whose own key puts the plain picture back at the next step.
    EXPECT_THAT(unseen->picturesAfterEvents, ElementsAre(hat, hat, hat));
}

// The setup pose and an applied pose are placed when the bones are read too, and stand as they would have at once: a
// fade starts from them, and a step after them poses every bone anew.
TEST(Skeleton, SetUpAndAppliedPosesReadLateAreThoseOfTheirMoment) {
    const auto poseOf = [](const SkeletonView& view) {
        std::vector<double> pose;
        for (const Skeleton::Bone& bone : view.skeleton()->bones()) {
            pose.insert(pose.end(), {bone.world.a, bone.world.tx, bone.world.ty, bone.worldAlpha,
                                     static_cast<double>(bone.picture)});
        }
        return pose;
    };
    // Each action, and whether the skeleton that nobody reads in between is compared after it.
    const std::pair<std::function<void(SkeletonView&)>, bool> actions[] = {
        {[](SkeletonView& view) { view.state()->setAnimation(0, "go", false); }, false},
        {[](SkeletonView& view) { play(view, 10); }, false},
        {[](SkeletonView& view) { view.skeleton()->setToSetupPose(); }, true},
        {[](SkeletonView& view) { play(view, 1); }, false},
        {[](SkeletonView& view) { view.skeleton()->setToSetupPose(); }, false},
        {[](SkeletonView& view) { view.state()->setAnimation(0, "idle", true); }, false},
        {[](SkeletonView& view) { play(view, 3); }, true},
        {[](SkeletonView& view) { view.state()->setAnimation(0, "go", false); }, false},
        {[](SkeletonView& view) { view.state()->apply(); }, true},
        {[](SkeletonView& view) { view.state()->apply(); }, false},
        {[](SkeletonView& view) { view.skeleton()->setAttachment("a", "hat"); }, true},
        {[](SkeletonView& view) { view.state()->setAnimation(0, "blink", false); }, false},
        {[](SkeletonView& view) { play(view, 2); }, false},
        {[](SkeletonView& view) { view.state()->setAnimation(0, "go", false); }, false},
        {[](SkeletonView& view) { view.state()->setAnimation(0, "idle", true); }, true},
        {[](SkeletonView& view) { play(view, 5); }, false},
        {[](SkeletonView& view) { view.state()->clearTracks(); }, false},
        {[](SkeletonView& view) { view.state()->apply(); }, true},
        {[](SkeletonView& view) { view.state()->setAnimation(0, "go", false); }, false},
        {[](SkeletonView& view) { view.state()->apply(); }, false},
        {[](SkeletonView& view) { view.state()->clearTrack(0); }, true},
    };
    // Run without a fade and with one, as a fade also needs the pose that stood before it.
    for (const double mixTime : {0.0, 0.2}) {
        const auto watched = viewOf(WALKER, mixTime);
        const auto unseen = viewOf(WALKER, mixTime);
        for (std::size_t i = 0; i < std::size(actions); ++i) {
            const auto& [act, isCompared] = actions[i];
            // The watched skeleton is read after every action and so is always up to date; the
            // other gathers its actions until one is marked for comparison.
            act(*watched);
            const auto pose = poseOf(*watched);
            act(*unseen);
            if (isCompared) {
                EXPECT_EQ(poseOf(*unseen), pose) << "after action " << i << " with a mix of " << mixTime;
            }
            // These numbers are places in `actions`: 2 is the first return to the setup pose, 8
            // the apply after go has replaced idle, and 20 the clearing of the track, which leaves
            // the applied pose standing. An action added or taken out before them shifts them.
            if (i == 2) {
                EXPECT_EQ(placeOf(*unseen, "a").x, 0) << "the setup pose";
            } else if (i == 8 || i == 20) {
                EXPECT_EQ(placeOf(*unseen, "a").x, 100) << "go's start, applied without the fade";
            }
        }
    }
}

TEST(Skeleton, MistakesSayWhereTheyAre) {
    // Each text goes with a part of the message that it must bring. Reading alone has to fail, as
    // no animation is set or played: even the picture of a skin, "lost_{skin}" with "red", is
    // looked up then.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "expected an object"},
        {R"({"bones": {"a": {"imgae": "x"}}})", R"(bone "a": unknown key "imgae")"},
        {R"({"bones": {"a": {"at": "far"}}})", "at: expected a number"},
        {R"({"bones": {"a": {"parent": "b"}, "b": {"parent": "a"}}})", "circle"},
        {R"({"bones": {"a": {"copies": 1e12}}})", "at most"},
        {R"({"bones": {"a": {"image": "lost_{skin}"}}, "skins": ["red"]})", R"(unknown picture "lost_red")"},
        {R"({"bones": {"a": {}}, "animations": {"t": {"b.x": 1}}})", R"(animation "t": b.x: unknown bone)"},
        {R"({"bones": {"a": {}}, "animations": {"t": {"a.x": "1:0 .5:1"}}})", "order of time"},
        {R"({"bones": {"a": {}}, "animations": {"t": {"a.x": "0 1/fast"}}})", "not an ease"},
        {R"({"bones": {"a": {}}, "animations": {"t": {"a.color": "~1"}}})", "wave"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { viewOf(mistake.first); }, testing::ThrowsMessage<Error>(HasSubstr(mistake.second)));
    }
}

// A skeleton whose atlas was loaded anew takes that atlas's pictures for the same regions, without its file.
TEST(Skeleton, ReboundToOtherPicturesKeepsAllButThePictures) {
    const auto first = SkeletonData::read(Json::parse(R"({"skins": ["plain", "red"], "bones": {
        "front": {"image": "gem_{skin}"}, "back": {"image": "plain"}, "none": {}},
        "animations": {"go": {"front.x": "0 10/linear"}}})"),
                                          squareNamed);
    std::map<std::string, Ref<Texture>> given;
    // `emplace` keeps the first texture if a region is asked for again, so there is one texture
    // for each region to compare with later.
    const auto again = first->withTextures(
        [&](const std::string& region) { return given.emplace(region, Texture::fromColor(5, 5)).first->second; });
    // The three regions are "gem_plain", "gem_red" and "plain"; the bone without a picture asks
    // for nothing.
    EXPECT_THAT(given, testing::SizeIs(3));
    ASSERT_EQ(again->skins.size(), first->skins.size());
    for (std::size_t skin = 0; skin < first->skins.size(); ++skin) {
        const SkinData& before = first->skins[skin];
        const SkinData& after = again->skins[skin];
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.regions, before.regions);
        for (std::size_t picture = 0; picture < before.regions.size(); ++picture) {
            const std::string& region = before.regions[picture];
            // Pictures and regions share their index, and an empty region stands for no picture in
            // both skeletons.
            EXPECT_EQ(after.textures[picture], region.empty() ? nullptr : given.at(region)) << region;
            EXPECT_EQ(before.textures[picture] == nullptr, region.empty()) << region;
        }
    }
    EXPECT_EQ(again->bones.size(), first->bones.size());
    EXPECT_EQ(again->findAnimation("go")->keyTracks.size(), 1U);

    // An empty function is allowed and leaves every picture null. A function that is given but
    // returns null for a region is an error, as the last check shows.
    const auto bare = first->withTextures({});
    for (const SkinData& skin : bare->skins) {
        EXPECT_TRUE(std::ranges::all_of(skin.textures, [](const auto& texture) { return texture == nullptr; }));
    }
    EXPECT_THAT(
        [&] {
            first->withTextures(squareNamed)->withTextures([](const std::string& region) {
                return region == "gem_red" ? nullptr : Texture::fromColor(5, 5);
            });
        },
        testing::ThrowsMessage<Error>(HasSubstr(R"(unknown picture "gem_red")")));
}

TEST(Skeleton, AValueReadAheadIsCopiedWithThePicturesAskedForAndNoOtherIs) {
    constexpr auto FILE = R"({"size": [40, 30], "skins": ["plain", "red"], "bones": {"front": {"image": "gem_{skin}"}},
        "animations": {"go": {"front.x": "0 10/linear"}}})";
    const Value ahead = Json::parse(FILE);
    SkeletonData::readAhead(ahead);
    // What the value holds later is not read again: the copy is of what was read ahead.
    ahead.set("size", Value::list({1, 1}));
    const auto copied = SkeletonData::read(ahead, squareNamed);
    EXPECT_EQ(copied->width, 40);
    ASSERT_EQ(copied->skins.size(), 2U);
    EXPECT_EQ(copied->skins[1].regions, (std::vector<std::string>{"gem_red"}));
    EXPECT_NE(copied->skins[1].textures[0], nullptr);
    EXPECT_EQ(copied->findAnimation("go")->keyTracks.size(), 1U);
    // Each read makes a copy of its own, whereas `readAheadOf` gives the same kept object each
    // time.
    EXPECT_NE(SkeletonData::read(ahead, squareNamed), copied);
    // What was read ahead is kept without pictures, and given as it stands.
    const auto kept = SkeletonData::readAheadOf(ahead);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->width, 40);
    EXPECT_TRUE(std::ranges::all_of(kept->skins[1].textures, [](const auto& texture) { return !texture; }));
    EXPECT_EQ(SkeletonData::readAheadOf(ahead), kept);
    // The same text parsed again is another value, and is read.
    const Value other = Json::parse(FILE);
    // Changed before its first read, so the width of 1 proves that this value was read now and not
    // taken from the equal text read ahead.
    other.set("size", Value::list({1, 1}));
    EXPECT_EQ(SkeletonData::readAheadOf(other), nullptr);
    EXPECT_EQ(SkeletonData::read(other, squareNamed)->width, 1);
    // Pictures are still looked up, and a skeleton that cannot be read is refused where it is asked for.
    EXPECT_THAT([&] { SkeletonData::read(ahead, [](const std::string&) { return nullptr; }); },
                testing::ThrowsMessage<Error>(HasSubstr(R"(unknown picture "gem_plain")")));
    const Value wrong = Json::parse(R"({"bones": {"a": {"imgae": "x"}}})");
    // Reading ahead does not throw for a faulty skeleton; the error comes from the `read` that
    // follows.
    SkeletonData::readAhead(wrong);
    EXPECT_THAT([&] { SkeletonData::read(wrong, squareNamed); },
                testing::ThrowsMessage<Error>(HasSubstr("unknown key")));
}

// How far a bone's pictures can reach: the keys, the way that an ease takes between them beyond the keys, and waves.
TEST(Skeleton, TheReachTakesInEveryKeyAndWhereItsEaseOvershoots) {
    // A picture of 20 by 20 about the bone reaches 10√2 past it.
    const double corner = std::hypot(10, 10);
    // The reach is a bound and not always the exact extreme. The curve .5,-1,.5,2 peaks at about
    // 1.2 times the way, yet counts with its control value of 2, hence 200. "backIn" swings back
    // behind its start, but by less than 100, so the key is the farthest point.
    const std::pair<const char*, double> cases[] = {
        {"0 1:100/linear", 100},   {"0 1:-100/smooth", 100},    {"0 1:100/back", 110.0},      {"0 1:100/backIn", 100},
        {"0 1:100/elastic", 200},  {"0 1:100/.5,-1,.5,2", 200}, {"0 1:-100/.5,-1,.5,2", 200}, {"~30", 30},
        {"0 .5:40 1:-70/step", 70}};
    for (const auto& [track, farthest] : cases) {
        const auto view = viewOf(fmt::format(
            R"({{"bones": {{"a": {{"image": "plain"}}}}, "animations": {{"t": {{"length": 1, "a.x": "{}"}}}}}})",
            track));
        const double reach = view->skeleton()->data()->reach();
        EXPECT_NEAR(reach, farthest + corner, 0.5) << track;
        view->state()->setAnimation(0, "t", true);
        for (int step = 0; step < 120; ++step) {
            view->advanceTime(1.0 / 120);
            const Rectangle bounds = view->bounds();
            // The skeleton stands at zero, so the farthest of the four sides is its distance from
            // the origin along an axis.
            EXPECT_LE(std::max({-bounds.left(), bounds.right(), -bounds.top(), bounds.bottom()}), reach) << track;
        }
    }
}

// A parent that grows to three times its size takes its child three times as far, and the child's picture as large.
TEST(Skeleton, TheReachGrowsWithWhatTheParentsStretch) {
    const auto view = viewOf(R"({"bones": {"p": {}, "c": {"parent": "p", "at": [50, 0], "image": "plain"}},
                                 "animations": {"grow": {"length": 1, "p.scale": "1 1:3/linear"}}})");
    const double reach = view->skeleton()->data()->reach();
    // The picture's corner lies 50 + 14.14 from the parent at most, and three times that is about
    // 192.4.
    EXPECT_NEAR(reach, 3 * (50 + std::hypot(10, 10)), 1e-6);
    view->state()->setAnimation(0, "grow", false);
    for (int step = 0; step < 60; ++step) {
        view->advanceTime(1.0 / 60);
    }
    // The child's centre is at 3 · 50 and its half width has grown to 3 · 10. The reach is larger
    // because it allows for the corner in any direction.
    EXPECT_NEAR(view->bounds().right(), 180, 1e-6);
    EXPECT_LE(view->bounds().right(), reach);
}

// No pose lies beyond the reach, through parents that turn and stretch, copies, mirrors, cross-fades, pictures that
// animations and the game put in a slot, skins, flips and moves.
TEST(Skeleton, NoPoseLiesBeyondItsReach) {
    const auto view = viewOf(R"({"skins": ["plain", "red"], "origin": [5, -5], "bones": {
        "arm": {"at": [30, 10], "scale": [1.5, 0.5], "image": "plain", "imageScale": 2, "anchor": [0, 0]},
        "hand": {"parent": "arm", "at": [40, 0], "rotate": 30, "image": "plain", "images": {"big": "wide_{skin}"}},
        "twin": {"like": "hand", "mirror": true},
        "spark": {"parent": "hand", "at": [0, -20], "image": "plain", "copies": 5, "spread": 90, "vary": 0.5,
                  "stagger": 0.05}},
        "animations": {
            "swing": {"length": 1, "arm.rotate": "~40", "arm.x": "0 .5:60/back 0/elastic",
                      "hand.scaleX": "1 .5:2/.5,-1,.5,2 1", "spark.y": "0 -80/out"},
            "jump": {"length": 0.8, "arm.y": "0 .4:-50/backIn 0", "arm.scale": "1 .4:1.8 1", "hand.image": ".2:big .6:plain"}
        }})",
                             0.3);
    const auto skeleton = view->skeleton();
    // Measures from the skeleton's present origin, read anew at each call, since the flip and the
    // move to -40 shift it during the test.
    const auto isWithinReach = [&] {
        const Point origin = skeleton->origin();
        const double reach = skeleton->data()->reach();
        const Rectangle bounds = view->bounds();
        return bounds.left() >= origin.x - reach && bounds.right() <= origin.x + reach &&
               bounds.top() >= origin.y - reach && bounds.bottom() <= origin.y + reach;
    };
    view->state()->setAnimation(0, "swing", true);
    for (int step = 0; step < 240; ++step) {
        // With a mix of 0.3 seconds, the 18 steps after each change show blends of two animations,
        // which must stay within the reach too.
        if (step == 60 || step == 150) {
            view->state()->setAnimation(0, step == 60 ? "jump" : "swing", true);
        }
        // Puts the 90 by 30 picture in the twin's slot, which no animation keys, so it stays there
        // for the rest of the run.
        if (step == 100) {
            skeleton->setAttachment("twin", "big");
            skeleton->setSkin("red");
        }
        if (step == 180) {
            skeleton->setFlipX(true);
            skeleton->setX(-40);
        }
        view->advanceTime(1.0 / 60);
        EXPECT_TRUE(isWithinReach()) << step;
    }
}

TEST(Skeleton, DrawsInOrderWithItsSkinAndTint) {
    Harness game({.render = true});
    const auto view = viewOf(R"({"skins": {"plain": {"color": "#0000ff"}, "red": {"color": "#00ff00"}}, "bones": {
        "front": {"image": "gem_{skin}", "anchor": [0, 0], "z": 1},
        "back": {"image": "plain", "color": "{skin}", "imageScale": 4}}})");
    view->moveTo(100, 100);
    game.root().addChild(view);
    // The back picture is scaled to 80 by 80 about (100, 100) and covers 60 to 140. White tinted
    // with the first skin's colour gives blue.
    EXPECT_EQ(game.picture().argbAt(70, 70), 0xff0000ff);
    EXPECT_TRUE(view->skeleton()->setSkin("red"));
    EXPECT_TRUE(view->requiresRedraw());
    const Bitmap picture = game.picture();
    // The front picture, anchored at its corner, covers 100 to 120. It is listed first but drawn
    // on top because of its z; (95, 95) lies outside it and shows the back in the new skin's
    // green.
    EXPECT_EQ(picture.argbAt(115, 115), 0xffff0000);
    EXPECT_EQ(picture.argbAt(95, 95), 0xff00ff00);
}

TEST(Skeleton, AStepTellsItsViewToDrawAgainAndASkeletonOutlivesItsView) {
    Harness game({.render = true});
    Ref<Skeleton> kept;
    {
        const auto view = viewOf(WALKER);
        view->moveTo(50, 50);
        game.root().addChild(view);
        view->state()->setAnimation(0, "go", true);
        // Drawing once clears the request to redraw, so the one seen after the step can only come
        // from the step.
        game.picture();
        EXPECT_FALSE(view->requiresRedraw());
        view->advanceTime(0.1);
        EXPECT_TRUE(view->requiresRedraw());
        kept = view->skeleton();
        view->removeFromParent(true);
    }
    // Collects after the scope has let go of its view, so that the calls below reach a skeleton
    // held by `kept` alone.
    Counted::collect();
    // No view is told any more.
    EXPECT_TRUE(kept->setAttachment("a", "hat"));
    kept->setX(10);
    kept->poseWhenRead();
    EXPECT_TRUE(kept->bonePosition("a"));
}

} // namespace
} // namespace skyrowan
