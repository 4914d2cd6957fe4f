#include "engine/time/Clock.h"

#include "engine/core/Error.h"
#include "engine/core/Faults.h"
#include "engine/core/Property.h"
#include "engine/display/Sprite.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skyrowan {
namespace {

using testing::ElementsAre;

/// Has a field and an accessor to tween, and counts its rings.
class Dial : public Object {
public:
    const Property* findProperty(std::string_view name) const override {
        static constexpr Property PROPERTIES[] = {
            Property::of<&Dial::x>("x"),
            Property::of<&Dial::percent, &Dial::setPercent>("percent"),
        };
        return Property::find(PROPERTIES, name);
    }

    double percent() const { return share * 100; }
    void setPercent(double percent) { share = percent / 100; }
    void ring() { ++rings; }

    double x = 0;
    double share = 0;
    int rings = 0;
    Ref<ClockTask> task;
};

/// A dial whose "x" is its needle's, not the dial's own; each kind of gauge reads the needle off by its own number.
template <int Offset>
class Gauge : public Dial {
public:
    const Property* findProperty(std::string_view name) const override {
        static constexpr Property PROPERTIES[] = {Property::of<&Gauge::reading, &Gauge::setReading>("x")};
        return Property::find(PROPERTIES, name, Dial::findProperty(name));
    }

    double reading() const { return needle - Offset; }
    void setReading(double value) { needle = value + Offset; }

    double needle = Offset;
};

class ClockTest : public testing::Test {
protected:
    // What the cases before this one let go of waits for the end of a turn; free it, so that counts start clean.
    ClockTest() { Counted::collect(); }

    Callback<> note(char letter) {
        return callback([this, letter] { log += letter; });
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock->advanceTime(1.0 / 60);
            Counted::collect();
        }
    }

    Ref<Clock> clock = make<Clock>();
    Ref<Dial> dial = make<Dial>();
    std::string log;
};

TEST_F(ClockTest, CallsDueTogetherRunAsScheduledAndNewOnesWaitForTheNextStep) {
    clock->delayCall(note('a'), 0.01);
    clock->delayCall(callback([&] { clock->delayCall(note('d'), 0); }), 0);
    clock->delayCall(note('b'), 0);
    clock->delayCall(note('c'), NOT_A_NUMBER);
    EXPECT_EQ(log, "");
    step(1);
    EXPECT_EQ(log, "abc");
    step(1);
    EXPECT_EQ(log, "abcd");
    EXPECT_EQ(clock->size(), 0u);
}

TEST_F(ClockTest, WholeFramesAreNotLostToRounding) {
    for (int frames = 1; frames <= 180; ++frames) {
        log.clear();
        clock->delayCall(note('c'), frames / 60.0);
        clock->tween(dial, frames / 60.0).setOnComplete(note('t'));
        step(frames - 1);
        ASSERT_EQ(log, "") << frames;
        step(1);
        ASSERT_EQ(log, "ct") << frames;
    }
}

TEST_F(ClockTest, RepeatingCallsCatchUpStopAtTheirCountAndCanCancelThemselves) {
    clock->repeatCall(note('a'), 1, 3);
    const ClockId endless = clock->repeatCall(note('b'), 0).id();
    dial->task = &clock->repeatCall(callback([&] { log += 'c', dial->task->cancel(); }), 1);
    clock->advanceTime(10);
    EXPECT_EQ(log, "aaabc");
    EXPECT_EQ(clock->size(), 1u);
    EXPECT_TRUE(clock->containsId(endless));
}

TEST_F(ClockTest, WhatIsTakenOffBetweenStepsIsNotCountedAndWhatIsAddedAgainRuns) {
    const ClockId first = clock->delayCall(note('a'), 0.5).id();
    const Ref<DelayedCall> second = &clock->delayCall(note('b'), 0.5);
    clock->delayCall(note('c'), 0.5);
    const auto walker = make<Dial>();
    clock->tween(walker, 1).animate("x", 10);
    clock->removeById(first);
    clock->remove(second);
    clock->remove(second);
    clock->removeById(first);
    EXPECT_EQ(clock->size(), 2u);
    step(1);
    EXPECT_EQ(clock->size(), 2u);
    clock->add(second);
    EXPECT_EQ(clock->size(), 3u);
    clock->removeTweens(walker);
    EXPECT_EQ(clock->size(), 2u);
    clock->advanceTime(1);
    EXPECT_EQ(log, "cb");
    EXPECT_EQ(clock->size(), 0u);
    EXPECT_DOUBLE_EQ(walker->x, 10.0 / 60);
}

TEST_F(ClockTest, ATweenFindsThePropertyOfItsTargetsOwnClassWhateverWasAskedBefore) {
    // More kinds of gauge than a tween keeps names for, so that some share a place there.
    std::vector<Ref<Dial>> gauges;
    std::vector<double*> needles;
    [&]<int... Offsets>(std::integer_sequence<int, Offsets...>) {
        (..., [&] {
            const auto gauge = make<Gauge<Offsets + 1>>();
            needles.push_back(&gauge->needle);
            gauges.push_back(gauge);
        }());
    }
    (std::make_integer_sequence<int, 100>{});
    std::string name = "x";
    for (int round = 1; round <= 2; ++round) {
        clock->tween(dial, 1).animate(name, round);
        for (const auto& gauge : gauges) {
            clock->tween(gauge, 1).animate(name, 10 * round);
        }
    }
    name = "percent";
    clock->tween(gauges.front(), 1).animate(name, 50);
    clock->tween(dial, 1).animate(name, 25);
    name = "y";
    EXPECT_THROW(clock->tween(gauges.back(), 1).animate(name, 1), Error);
    clock->advanceTime(1);
    EXPECT_EQ(dial->x, 2);
    for (std::size_t i = 0; i < gauges.size(); ++i) {
        EXPECT_EQ(*needles[i], 20 + static_cast<double>(i + 1)) << i;
        EXPECT_EQ(gauges[i]->x, 0) << i;
    }
    EXPECT_DOUBLE_EQ(gauges.front()->share, 0.5);
    EXPECT_DOUBLE_EQ(dial->share, 0.25);
}

TEST_F(ClockTest, RemovesByIdFunctionAndTargetOnlyWhatMatches) {
    const auto other = make<Dial>();
    clock->delayCall(callback(dial, &Dial::ring), 1);
    clock->repeatCall(callback(dial, &Dial::ring), 1);
    clock->delayCall(callback(other, &Dial::ring), 1);
    clock->tween(dial, 1).animate("x", 1).setOnComplete(note('x'));
    clock->tween(other, 1).animate("x", 1);
    clock->tween(nullptr, 1).setOnComplete(note('n'));

    clock->removeById(clock->delayCall(note('i'), 1).id());
    clock->removeById(0);
    clock->removeById(make<Clock>()->delayCall(note('o'), 1).id());
    clock->removeDelayedCalls(callback(dial, &Dial::ring));
    clock->removeTweens(dial);
    clock->removeTweens(nullptr);
    step(60);

    EXPECT_EQ(log, "n");
    EXPECT_EQ(dial->rings + dial->x, 0);
    EXPECT_EQ(other->rings + other->x, 2);
}

TEST_F(ClockTest, IdsAreFoundPastRemovedEntriesAndARemovedTaskComesBackWithANewOne) {
    DelayedCall& first = clock->delayCall(note('a'), 1);
    DelayedCall& second = clock->delayCall(note('b'), 1);
    DelayedCall& third = clock->delayCall(note('c'), 1);
    const ClockId secondId = second.id();
    clock->remove(&second);

    EXPECT_TRUE(clock->containsId(first.id()));
    EXPECT_FALSE(clock->containsId(secondId));
    EXPECT_TRUE(clock->containsId(third.id()));
    clock->removeById(third.id());
    EXPECT_FALSE(clock->containsId(third.id()));
    EXPECT_GT(clock->add(&second), secondId);
    EXPECT_TRUE(clock->containsId(second.id()));
    step(60);
    EXPECT_EQ(log, "ab");
}

TEST_F(ClockTest, ANestedClockStandsStillWhileDetached) {
    const auto inner = make<Clock>();
    inner->tween(dial, 1).animate("x", 60);
    EXPECT_EQ(clock->add(inner), clock->add(inner));
    step(10);
    clock->remove(inner);
    step(10);
    EXPECT_NEAR(dial->x, 10, 1e-9);
    inner->setTimeScale(2);
    clock->add(inner);
    step(10);
    EXPECT_NEAR(dial->x, 30, 1e-9);
}

TEST_F(ClockTest, KeepsWhatItIsGivenAsABareAnimatableAliveUntilItIsTakenOff) {
    const Weak<Clock> inner = make<Clock>();
    inner->tween(dial, 1).animate("x", 60);
    Animatable* bare = inner.get();
    const ClockId id = clock->add(bare);
    EXPECT_GT(id, 0);
    EXPECT_EQ(clock->add(bare), id);
    step(10);
    ASSERT_TRUE(inner);
    EXPECT_NEAR(dial->x, 10, 1e-9);
    clock->remove(bare);
    step(1);
    EXPECT_FALSE(inner);
    EXPECT_NEAR(dial->x, 10, 1e-9);
}

TEST_F(ClockTest, RestsOnlyWhileNothingItHoldsWouldChangeAtAStep) {
    EXPECT_TRUE(clock->isAtRest());
    const auto inner = make<Clock>();
    clock->add(inner);
    EXPECT_TRUE(clock->isAtRest());
    // A call that waits counts as moving: it is due at a step.
    inner->delayCall(note('a'), 0.1);
    EXPECT_FALSE(clock->isAtRest());
    inner->setTimeScale(0);
    EXPECT_TRUE(clock->isAtRest());
    inner->setTimeScale(1);
    step(6);
    EXPECT_EQ(log, "a");
    EXPECT_TRUE(clock->isAtRest());
    inner->tween(dial, 0.5).animate("x", 10);
    EXPECT_FALSE(clock->isAtRest());
    step(30);
    EXPECT_TRUE(clock->isAtRest());
    // Time that passes at rest is a step that changes nothing.
    clock->advanceTime(100);
    EXPECT_EQ(dial->x, 10);
    EXPECT_EQ(log, "a");
}

TEST_F(ClockTest, AtRestWhatOnlyMovesAnUnseenObjectStandsWhereItIsAndGoesOnAtTheNextStep) {
    static const Dial* unseen = nullptr;
    const Clock::SightTest isOutOfSight = [](const Object& object) { return &object == unseen; };
    const auto hidden = make<Dial>();
    unseen = hidden.get();
    const auto inner = make<Clock>();
    clock->add(inner);
    Tween& loop = inner->tween(hidden, 1).animate("x", 10).setRepeatCount(0);
    EXPECT_FALSE(clock->isAtRest());
    EXPECT_TRUE(clock->isAtRest(isOutOfSight));

    clock->passTimeAtRest(0.5, isOutOfSight);
    EXPECT_EQ(hidden->x, 0);
    EXPECT_DOUBLE_EQ(inner->elapsedTime(), 0.5);
    step(30);
    EXPECT_NEAR(hidden->x, 5, 1e-9);

    // Whatever else the clock holds still counts, and moves when time passes at rest.
    const Weak<Tween> seen = &clock->tween(dial, 1).animate("x", 10);
    EXPECT_FALSE(clock->isAtRest(isOutOfSight));
    clock->passTimeAtRest(0.5, isOutOfSight);
    EXPECT_NEAR(dial->x, 5, 1e-9);
    EXPECT_NEAR(hidden->x, 5, 1e-9);
    step(31);
    EXPECT_FALSE(seen);

    // A tween that may end, or that calls back, moves more than its target; one seen is never left.
    const struct {
        const char* what;
        std::function<void(Tween&)> make;
        bool isLeft;
    } cases[] = {
        {"endless", [](Tween&) {}, true},
        {"ends", [](Tween& tween) { tween.setRepeatCount(3); }, false},
        {"tells each round", [&](Tween& tween) { tween.setOnRepeat(note('r')); }, false},
        {"tells each step", [&](Tween& tween) { tween.setOnUpdate(note('u')); }, false},
        {"tells its start", [&](Tween& tween) { tween.setOnStart(note('s')); }, false},
    };
    loop.setRepeatCount(1);
    step(60);
    ASSERT_TRUE(clock->isAtRest());
    for (const auto& each : cases) {
        Tween& tween = clock->tween(hidden, 1).animate("x", 0).setRepeatCount(0);
        each.make(tween);
        EXPECT_EQ(clock->isAtRest(isOutOfSight), each.isLeft) << each.what;
        EXPECT_EQ(tween.onlyChangesLookOf() == hidden.get(), each.isLeft) << each.what;
        clock->removeById(tween.id());
    }
    unseen = nullptr;
    clock->tween(hidden, 1).animate("x", 0).setRepeatCount(0);
    EXPECT_FALSE(clock->isAtRest(isOutOfSight));
}

TEST_F(ClockTest, APacedLoopStepsAtTheTurnsItsPaceDividesWithAllTheTimeOwedToIt) {
    static const Dial* slow = nullptr;
    static const Dial* unseen = nullptr;
    const auto paced = make<Dial>();
    const auto hidden = make<Dial>();
    slow = paced.get();
    unseen = hidden.get();
    Clock::Pacing pacing;
    pacing.isOutOfSight = [](const Object& object) { return &object == unseen; };
    pacing.turnsBetween = [](const Object& object) { return &object == slow ? 4 : 1; };
    const auto takeTurns = [&](int turns) {
        for (int i = 0; i < turns; ++i, ++pacing.firstTurn) {
            clock->advancePaced(1.0 / 60, pacing);
            Counted::collect();
        }
    };
    // Ten units a second, there and back.
    Tween& loop = clock->tween(paced, 1).animate("x", 10).setRepeatCount(0).setReverse(true);
    clock->tween(hidden, 1).animate("x", 10).setRepeatCount(0);
    const Weak<Tween> once = &clock->tween(dial, 0.1).animate("x", 1);

    // Turn 0 is one that 4 divides; turns 1 to 3 owe it their time, and turn 4 takes it all.
    takeTurns(1);
    EXPECT_NEAR(paced->x, 10.0 / 60, 1e-9);
    takeTurns(3);
    EXPECT_NEAR(paced->x, 10.0 / 60, 1e-9);
    EXPECT_NEAR(dial->x, 4.0 / 6, 1e-9) << "what may end moves at every turn";
    EXPECT_EQ(clock->stillFor(pacing), 0);
    takeTurns(1);
    EXPECT_NEAR(paced->x, 5 * 10.0 / 60, 1e-9);
    takeTurns(2);
    EXPECT_FALSE(once);
    // With nothing else moving, still until the turn at which the loop is next stepped, the second from here.
    EXPECT_NEAR(clock->stillFor(pacing), 2.0 / 60, 1e-9);
    EXPECT_EQ(clock->stillFor(pacing.isOutOfSight), 0) << "unpaced, a loop in sight moves at every turn";

    // Turns passed at once step it when they reach a turn of its pace, with all that they owe it: it stands where
    // it would have stood had it moved at every turn.
    pacing.turns = 30;
    clock->advancePaced(30.0 / 60, pacing);
    pacing.firstTurn += 30;
    pacing.turns = 1;
    EXPECT_NEAR(paced->x, 37 * 10.0 / 60, 1e-9);
    EXPECT_EQ(hidden->x, 0) << "what nobody sees stands";

    // One that no longer only loops goes on from now, and what its loop was owed is left behind with it.
    takeTurns(1);
    EXPECT_NEAR(paced->x, 37 * 10.0 / 60, 1e-9);
    loop.setRepeatCount(2);
    takeTurns(1);
    EXPECT_NEAR(paced->x, 38 * 10.0 / 60, 1e-9);
}

TEST_F(ClockTest, APacedChainOfLooksStepsAsSeldomAsALoopAndEndsAtItsOwnTurn) {
    static bool isSeen = true;
    isSeen = true;
    Clock::Pacing pacing;
    pacing.isOutOfSight = [](const Object&) { return !isSeen; };
    pacing.turnsBetween = [](const Object&) { return 16; };
    const auto takeTurns = [&](int turns) {
        for (int i = 0; i < turns; ++i, ++pacing.firstTurn) {
            clock->advancePaced(1.0 / 60, pacing);
            Counted::collect();
        }
    };
    // A unit a turn, there in six turns and back in six, each leg starting the next when it ends.
    int legs = 0;
    std::function<void(double)> glide = [&](double to) {
        clock->tween(dial, 0.1).animate("x", to).setChainsLook().setOnComplete(callback(dial.get(), [&, to] {
            ++legs;
            glide(6 - to);
        }));
    };
    glide(6);

    // Turn 0 is one that 16 divides; the leg's end, five turns on, comes before the next, and no pace puts it off.
    takeTurns(1);
    EXPECT_NEAR(dial->x, 1, 1e-9);
    EXPECT_NEAR(clock->stillFor(pacing), 5.0 / 60, 1e-9);
    EXPECT_EQ(clock->stillFor(pacing.isOutOfSight), 0) << "unpaced, a chain moves at every turn";
    takeTurns(4);
    EXPECT_NEAR(dial->x, 1, 1e-9);
    EXPECT_EQ(legs, 0);
    takeTurns(1);
    EXPECT_NEAR(dial->x, 6, 1e-9);
    EXPECT_EQ(legs, 1) << "it ends at the turn at which it would have ended";

    // Where nobody sees it, a chain is stepped at every turn rather than left to stand, so that it still ends.
    isSeen = false;
    takeTurns(2);
    EXPECT_NEAR(dial->x, 4, 1e-9);

    // Unpaced, as a game that draws nothing steps, the tween told so moves at every turn like any other.
    const auto plain = make<Dial>();
    clock->tween(plain, 0.1).animate("x", 6).setChainsLook();
    for (int i = 0; i < 3; ++i) {
        clock->passTimeAtRest(1.0 / 60, pacing.isOutOfSight);
    }
    EXPECT_NEAR(plain->x, 3, 1e-9);
}

// A window whose fastest loops draw every fourth turn puts a chain's end off to the next such turn, with all the time
// owed to it, so that it shows in a frame drawn anyway rather than in one of its own.
TEST_F(ClockTest, APacedChainsEndWaitsForTheNextTurnThatTheSwitchesKeepTo) {
    Clock::Pacing pacing;
    pacing.isOutOfSight = [](const Object&) { return false; };
    pacing.turnsBetween = [](const Object&) { return 16; };
    pacing.switchTurns = 4;
    const auto takeTurns = [&](int turns) {
        for (int i = 0; i < turns; ++i, ++pacing.firstTurn) {
            clock->advancePaced(1.0 / 60, pacing);
            Counted::collect();
        }
    };
    int ends = 0;
    clock->tween(dial, 0.1).animate("x", 6).setChainsLook().setOnComplete(callback(dial.get(), [&] { ++ends; }));
    // Its end falls at turn 5, and waits for turn 8.
    takeTurns(1);
    EXPECT_NEAR(clock->stillFor(pacing), 8.0 / 60, 1e-9);
    takeTurns(7);
    EXPECT_NEAR(dial->x, 1, 1e-9);
    EXPECT_EQ(ends, 0);
    takeTurns(1);
    EXPECT_NEAR(dial->x, 6, 1e-9);
    EXPECT_EQ(ends, 1);
}

TEST_F(ClockTest, StandsStillUntilItsFirstCallIsDueInTheTimeOfTheClockAboveIt) {
    EXPECT_TRUE(std::isinf(clock->stillFor()));
    const auto inner = make<Clock>();
    clock->add(inner);
    inner->setTimeScale(2);
    inner->repeatCall(note('a'), 1);
    clock->delayCall(note('b'), 0.9);
    EXPECT_NEAR(clock->stillFor(), 0.5, 1e-6);
    step(24);
    EXPECT_NEAR(clock->stillFor(), 0.1, 1e-6);
    // However the time is cut, the call comes at the step that reaches it.
    clock->advanceTime(0.1 - 1.0 / 60);
    EXPECT_EQ(log, "");
    step(1);
    EXPECT_EQ(log, "a");
    EXPECT_NEAR(clock->stillFor(), 0.4, 1e-6);
    clock->tween(dial, 1).animate("x", 1);
    EXPECT_EQ(clock->stillFor(), 0);
}

TEST_F(ClockTest, APurgeInMidStepStopsTheRestAndFreesWhatWasHeld) {
    const std::size_t before = Counted::liveCount();
    clock->delayCall(callback([&] { clock->purge(), clock->delayCall(note('b'), 0); }), 0.5);
    clock->delayCall(note('a'), 0.5);
    const Weak<Dial> orphan = make<Dial>();
    orphan->task = &clock->tween(orphan, 5).animate("x", 1).setOnComplete(callback(orphan, &Dial::ring));

    step(29);
    ASSERT_TRUE(orphan);
    EXPECT_GT(orphan->x, 0);
    step(2);
    EXPECT_EQ(log, "b");
    EXPECT_EQ(Counted::liveCount(), before);
}

TEST_F(ClockTest, AnErrorEndsOnlyItsOwnCallback) {
    // An observer stays for the program's life; this one goes quiet once the case is over.
    const auto listening = std::make_shared<std::string*>(&log);
    Faults::observe([heard = std::weak_ptr(listening)](const Fault&) {
        if (const auto sink = heard.lock()) {
            **sink += '!';
        }
    });
    const Callback<> fail = callback([] { Ref<Dial>()->ring(); });
    clock->delayCall(fail, 0);
    clock->tween(dial, 0).setOnUpdate(fail).setOnComplete(note('a'));
    clock->delayCall(note('b'), 0);
    step(2);
    EXPECT_EQ(log, "!!ab");
}

TEST_F(ClockTest, AScopeCancelsItsWork) {
    Scope scope;
    scope.hold(clock->delayCall(note('a'), 1));
    scope.hold(clock->tween(dial, 1)).setOnComplete(note('b'));
    step(1);
    scope.cancel();
    step(60);
    EXPECT_EQ(log, "");
}

TEST_F(ClockTest, AScopeCancelsWorkHeldAsItsClassAsARefOrAsWorkAndPassesOverWhatWasFreed) {
    Scope scope;
    const Ref call = scope.hold(Ref(&clock->delayCall(note('a'), 1)));
    Cancellable& tween = clock->tween(dial, 1).animate("x", 8).setOnComplete(note('b'));
    scope.hold(tween);
    Cancellable* seenAsWork = &clock->delayCall(note('c'), 1);
    const Ref<Cancellable> work = scope.hold(Ref(seenAsWork));
    scope.hold(clock->delayCall(note('d'), 0.5));
    step(31);
    ASSERT_EQ(log, "d");
    // The freed call is passed over, here and when the next hold tidies the list.
    scope.hold(clock->delayCall(note('e'), 1));
    scope.cancel();
    EXPECT_FALSE(call->isPending());
    EXPECT_FALSE(tween.isPending());
    EXPECT_FALSE(work->isPending());
    const double stopped = dial->x;
    step(60);
    EXPECT_EQ(log, "d");
    EXPECT_GT(stopped, 0);
    EXPECT_EQ(dial->x, stopped);
}

using TweenTest = ClockTest;

TEST_F(TweenTest, AFreshTweenStartsAsNewWhereAnEndedOneLay) {
    // A tween's memory is not cleared before it is made, so each member must start itself.
    for (int round = 0; round < 3; ++round) {
        clock->tween(dial, 3)
            .animate("x", 5)
            .setDelay(2)
            .setRepeatCount(4)
            .setRepeatDelay(1)
            .setReverse(true)
            .setRoundToInt(true)
            .setOnUpdate(note('u'))
            .setOnComplete(note('c'))
            .cancel();
        step(1);
        dial->x = 0;
        Tween& fresh = clock->tween(dial, 1).animate("x", 3).setOnComplete(note('b'));
        EXPECT_EQ(fresh.delay(), 0);
        EXPECT_EQ(fresh.repeatCount(), 1);
        EXPECT_EQ(fresh.repeatDelay(), 0);
        EXPECT_FALSE(fresh.reverse());
        EXPECT_EQ(fresh.nextTween(), nullptr);
        EXPECT_TRUE(fresh.animatesProperty("x"));
        EXPECT_FALSE(fresh.animatesProperty("percent"));
        step(30);
        EXPECT_NEAR(dial->x, 1.5, 1e-9);
        step(30);
        EXPECT_EQ(dial->x, 3);
        EXPECT_EQ(log, "b");
        log.clear();
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    clock->tween(dial, 1, "easeIn").animate("x", 0.1).animate("percent", 80).setDelay(1).setOnStart(note('s'));
    step(60);
    EXPECT_EQ(log, "");
    dial->x = 8.1;
    step(30);
    EXPECT_NEAR(dial->x, 7.1, 1e-9);
    EXPECT_NEAR(dial->share, 0.1, 1e-9);
    step(30);
    EXPECT_EQ(dial->x, 0.1);
    EXPECT_EQ(log, "s");
    EXPECT_THROW(clock->tween(dial, 1).animate("colour", 1), Error);
}

TEST_F(TweenTest, RepeatsBackAndForthWithPausesAsDataConfiguresIt) {
    clock->tween(dial, 1).configure(Value::map({{"x", 8},
                                                {"repeatCount", 3},
                                                {"reverse", true},
                                                {"repeatDelay", 0.5},
                                                {"onRepeat", note('r')},
                                                {"onComplete", note('c')}}));
    std::vector<double> path;
    for (int i = 0; i < 6; ++i) {
        clock->advanceTime(0.75);
        path.push_back(dial->x);
    }
    EXPECT_THAT(path, ElementsAre(6, 8, 2, 0, 6, 8));
    EXPECT_EQ(log, "rrc");
}

TEST_F(TweenTest, RepeatCountZeroIsEndless) {
    const Ref tween = &clock->tween(dial, 1).animate("x", 8).setRepeatCount(0);
    clock->advanceTime(1000.25);
    EXPECT_EQ(dial->x, 2);
    EXPECT_TRUE(tween->isPending());
}

TEST_F(TweenTest, ChainsAndCanBeResetInItsOwnCompletion) {
    const auto second = make<Tween>(dial, 1);
    second->animate("x", 20).setOnComplete(callback([&] {
        second->reset(dial, 1).animate("x", 0).setOnComplete(note('z'));
        clock->add(second);
    }));
    clock->tween(dial, 1).animate("x", 10).setNextTween(second);
    step(90);
    EXPECT_NEAR(dial->x, 15, 1e-9);
    step(90);
    EXPECT_EQ(dial->x, 0);
    EXPECT_EQ(log, "z");
}

TEST_F(TweenTest, RemovedInItsLastUpdateItDoesNotComplete) {
    clock->tween(dial, 0).setOnUpdate(callback([&] { clock->removeTweens(dial); })).setOnComplete(note('c'));
    step(2);
    EXPECT_EQ(log, "");
}

TEST_F(TweenTest, UnseenAViewsPlaceWaitsForTheEndOrForWhoeverReadsIt) {
    const Clock::Pacing unseen{.isOutOfSight = [](const Object&) { return true; }, .isUnseen = true};
    const auto stepUnseen = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            clock->advancePaced(1.0 / 60, unseen);
        }
    };
    // Halfway, the place of a view nobody sees still stands; its fading, and the numbers of other objects, move.
    const struct {
        const char* what;
        std::function<void(Sprite&, Tween&)> make;
        double halfway;
    } cases[] = {
        {"only shown", [](Sprite&, Tween&) {}, 0},
        {"placed by a rule", [](Sprite& view, Tween&) { view.setPlaceRead(true); }, 5},
        {"told each step", [&](Sprite&, Tween& tween) { tween.setOnUpdate(note('u')); }, 5},
    };
    for (const auto& each : cases) {
        const auto view = make<Sprite>();
        Tween& tween = clock->tween(view, 1).moveTo(10, 20).fadeTo(0.5).setOnComplete(note('c'));
        each.make(*view, tween);
        clock->tween(dial, 1).animate("x", 10);
        stepUnseen(30);
        EXPECT_NEAR(view->x(), each.halfway, 1e-9) << each.what;
        EXPECT_NEAR(view->y(), 2 * each.halfway, 1e-9) << each.what;
        EXPECT_NEAR(view->alpha(), 0.75, 1e-9) << each.what;
        EXPECT_NEAR(dial->x, 5, 1e-9) << each.what;
        stepUnseen(30);
        EXPECT_EQ(view->x(), 10) << each.what;
        EXPECT_EQ(view->y(), 20) << each.what;
        EXPECT_EQ(log.back(), 'c') << each.what;
        dial->x = 0;
        log.clear();
    }

    // Cut short, by a cancellation or a reset, it leaves the view where the tween had come, as a seen one does.
    const struct {
        const char* what;
        std::function<void(Tween&)> cut;
    } cuts[] = {
        {"cancelled", [](Tween& tween) { tween.cancel(); }},
        {"taken off with its target's tweens", [&](Tween& tween) { clock->removeTweens(tween.target()); }},
        {"reset", [](Tween& tween) { tween.reset(nullptr, 1); }},
    };
    for (const auto& each : cuts) {
        const auto view = make<Sprite>();
        Tween& tween = clock->tween(view, 1, "easeIn").moveTo(10, 20);
        stepUnseen(30);
        EXPECT_EQ(view->x(), 0) << each.what;
        each.cut(tween);
        EXPECT_NEAR(view->x(), 1.25, 1e-9) << each.what;
        EXPECT_NEAR(view->y(), 2.5, 1e-9) << each.what;
        stepUnseen(60);
        EXPECT_NEAR(view->x(), 1.25, 1e-9) << each.what;
    }
}

TEST_F(TweenTest, UnseenStepsThatLeaveOutTheUpdateKeepItsCourseAsEachStepWould) {
    // The same tween on a view nobody sees and on one that is seen: whatever changes its course on the way, the
    // first tells the same time and progress as the second at every step, and both end alike.
    const Clock::Pacing unseen{.isOutOfSight = [](const Object&) { return true; }, .isUnseen = true};
    const Ref seenClock = make<Clock>();
    const struct {
        const char* what;
        std::function<void(Tween&)> change;
    } changes[] = {
        {"nothing", [](Tween&) {}},
        {"another curve", [](Tween& tween) { tween.setTransition("easeOut"); }},
        {"backwards", [](Tween& tween) { tween.setReverse(true); }},
        {"a longer delay", [](Tween& tween) { tween.setDelay(0.2); }},
        {"a fade added", [](Tween& tween) { tween.fadeTo(0); }},
        {"told each step", [&](Tween& tween) { tween.setOnUpdate(note('u')); }},
    };
    for (const auto& each : changes) {
        const auto hidden = make<Sprite>();
        const auto shown = make<Sprite>();
        Tween& left = clock->tween(hidden, 0.5, "easeIn").moveTo(10, 20).setRepeatCount(2).setOnComplete(note('c'));
        Tween& kept = seenClock->tween(shown, 0.5, "easeIn").moveTo(10, 20).setRepeatCount(2).setOnComplete(note('c'));
        const auto stepBoth = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                clock->advancePaced(1.0 / 60, unseen);
                seenClock->advanceTime(1.0 / 60);
                ASSERT_EQ(left.currentTime(), kept.currentTime()) << each.what << " at " << i;
                ASSERT_EQ(left.progress(), kept.progress()) << each.what << " at " << i;
                ASSERT_EQ(hidden->alpha(), shown->alpha()) << each.what << " at " << i;
            }
        };
        stepBoth(40);
        EXPECT_EQ(hidden->x(), 10) << each.what << ": the first run has ended";
        stepBoth(5);
        EXPECT_EQ(hidden->x(), 10) << each.what << ": the place waits for the second run's end";
        each.change(left);
        each.change(kept);
        EXPECT_EQ(left.progress(), kept.progress()) << each.what;
        stepBoth(30);
        EXPECT_EQ(hidden->x(), shown->x()) << each.what;
        EXPECT_EQ(hidden->y(), shown->y()) << each.what;
        EXPECT_FALSE(left.isPending()) << each.what;
        EXPECT_FALSE(kept.isPending()) << each.what;
        log.clear();
    }
}

TEST(TransitionsTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const std::string& name : Transitions::names()) {
        const Easing curve = Transitions::find(name);
        EXPECT_EQ(curve(0), 0) << name;
        EXPECT_EQ(curve(1), 1) << name;
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(curve(i / 1000.0), curve((i + 1) / 1000.0), 0.02) << name << " at " << i;
        }
    }
    EXPECT_NEAR(Transitions::find("easeOutBack")(0.58), 1.1, 0.001);
    EXPECT_NEAR(Transitions::find("easeOutBounce")(1 / 2.75), 1, 1e-9);
    EXPECT_EQ(Transitions::getTransition("unheardOf")(0.3), 0.3);
}

/// Names that a test registers curves of its own under, taken out again at its end: the registry lasts the process,
/// and the test after it, or the next repeat, finds the game's curves alone.
class OwnCurves {
public:
    explicit OwnCurves(std::vector<std::string> names) : _names(std::move(names)) {}
    OwnCurves(const OwnCurves&) = delete;
    OwnCurves& operator=(const OwnCurves&) = delete;
    ~OwnCurves() {
        for (const std::string& name : _names) {
            Transitions::remove(name);
        }
    }

private:
    std::vector<std::string> _names;
};

TEST(TransitionsTest, ANameTakesTheCurveRegisteredLastAndATransitionKeepsItsOwn) {
    const OwnCurves own({"testCurve"});
    Transitions::add("testCurve", [](double ratio) { return ratio * ratio; });
    const Transition before("testCurve");
    Transitions::add("testCurve", [](double ratio) { return std::sqrt(ratio); });
    const Transition after("testCurve");

    EXPECT_EQ(before(0.25), 0.0625);
    EXPECT_EQ(after(0.25), 0.5);
    EXPECT_EQ(Transition(Easing{})(0.25), 0.25);
}

TEST(TransitionsTest, NamesAskedForInTurnEachKeepTheirOwnCurveUntilOneIsRegisteredAgain) {
    // More names than are kept at hand, asked for over and over, in both orders.
    constexpr int NAMES = 7;
    const auto nameOf = [](int index) { return "testTurn" + std::to_string(index); };
    std::vector<std::string> names;
    for (int index = 0; index < NAMES; ++index) {
        names.push_back(nameOf(index));
    }
    const OwnCurves own(names);
    for (int index = 0; index < NAMES; ++index) {
        Transitions::add(nameOf(index), [index](double ratio) { return ratio / (index + 1); });
    }
    for (int round = 0; round < 3; ++round) {
        for (int step = 0; step < NAMES; ++step) {
            const int index = round % 2 == 0 ? step : NAMES - 1 - step;
            EXPECT_EQ(Transition(nameOf(index))(1), 1.0 / (index + 1)) << nameOf(index) << " in round " << round;
            EXPECT_EQ(Transition(nameOf(0))(1), 1.0) << "after " << nameOf(index);
        }
    }
    // Registered again after it was asked for: the next ask finds the new curve, and the other names theirs.
    Transitions::add(nameOf(0), [](double ratio) { return ratio / 10; });
    EXPECT_EQ(Transition(nameOf(0))(1), 0.1);
    EXPECT_EQ(Transition(nameOf(1))(1), 0.5);
    EXPECT_EQ(Transitions::curve(nameOf(2)), Transitions::curve(nameOf(2)));
}

TEST(TransitionsTest, ATakenOutNameEasesAsTheResolverSaysAndATransitionMadeBeforeKeepsItsCurve) {
    const OwnCurves own({"testGone"});
    Transitions::add("testGone", [](double ratio) { return ratio * ratio; });
    const Transition before("testGone");
    Transitions::remove("testGone");
    EXPECT_FALSE(Transitions::find("testGone"));
    EXPECT_EQ(Transition("testGone")(0.5), 0.5);
    EXPECT_EQ(before(0.5), 0.25);
}

} // namespace
} // namespace skyrowan
