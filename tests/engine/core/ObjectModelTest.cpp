/*
 * Exercises the object model through one small class, Bell, whose methods write what reaches them
 * into a string that the tests compare. The tests cover when objects are freed, creation by name,
 * properties, callback equality, callbacks held in values, and the sending and bubbling of events.
 * Objects without an owner last until Counted::collect() runs, so tests of lifetime call it by
 * hand between steps. Listeners run in the order they were added, which is why the expected
 * strings depend on the order of the calls.
 */
#include "engine/core/ClassRegistry.h"
#include "engine/core/Error.h"
#include "engine/core/Geometry.h"
#include "engine/core/Property.h"
#include "engine/core/Scope.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace skyrowan {
namespace {

constexpr auto RUNG = EventName{"rung"};

struct Ringer {
    virtual void ring() = 0;
};

struct Bell : EventDispatcher, Ringer {
    static constexpr auto CLASS = ClassName{"kitchen.tools::Bell"};

    // The argument given to ClassRegistry::create ends up here, which is how a test can tell that
    // it was passed on.
    void construct(std::string initial = "") { heard = std::move(initial); }
    void ring() override { heard += "ring "; }
    // Data that is no number arrives as 0, while the text "7" arrives as 7.
    void hearNumber(int number) { heard += fmt::format("{} ", number); }
    // Data that is not a bell writes "other ", as the text "7" does; only this very bell writes
    // "self ".
    void hearBell(Bell* other) { heard += other == this ? "self " : "other "; }
    void stop(Event& event) { event.stopPropagation(); }
    // bubble() climbs by this link, and a null parent ends the way.
    EventDispatcher* eventParent() const override { return parent; }

    std::string heard;
    double pitch = 0;
    // Weak, so that a chain of parents keeps none of its bells alive; the test has to hold them.
    Weak<Bell> parent;
};

// Declares no CLASS of its own and so inherits Bell's, yet className() has to give "SmallBell".
struct SmallBell : Bell {};

/// A bell that listens through a callback of its own keeps itself alive: at the end of the test its listeners go, so
/// that it is freed and no later test counts it.
struct Silenced {
    ~Silenced() {
        for (const Ref<Bell>& bell : bells) {
            bell->removeEventListeners();
        }
    }

    // Strong references, destroyed only after the destructor's body, so each bell is still there
    // while its listeners are removed.
    std::vector<Ref<Bell>> bells;
};

TEST(Object, IsFreedAtTheEndOfTheTurnUnlessTakenAgain) {
    const Weak<Bell> dropped = make<Bell>();
    const Weak<Bell> rescued = make<Bell>();
    ASSERT_TRUE(dropped);
    // Taken from a weak reference and through the interface, not the class: a Ref to a base must
    // count for the whole object.
    Ref<Ringer> keeper = rescued;

    Counted::collect();
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(rescued == keeper);
    // Counted under the short name, without "kitchen.tools::". The count covers the whole program,
    // so a bell left over by an earlier test would make it 2.
    EXPECT_EQ(Counted::liveCountByClass()["Bell"], 1U);
    // An emptied weak reference throws on use; the null Ref below does the same.
    EXPECT_THROW(dropped->ring(), Error);

    keeper = nullptr;
    Counted::collect();
    EXPECT_FALSE(rescued);
    EXPECT_THROW(keeper->ring(), Error);
}

TEST(Object, MayDropItselfInItsOwnCallback) {
    Callback<> slot;
    const Weak<Bell> bell = make<Bell>();
    // The slot holds the only lasting reference to the bell, and the lambda empties that slot
    // while it runs. Its captures must outlive the assignment, since the next line still reads
    // both bell and word. A word of 100 letters is too long for the usual in-place string buffer,
    // so it lives in memory that would be freed with the lambda.
    slot = callback(bell, [&slot, &bell, word = std::string(100, 'x')] {
        slot = nullptr;
        bell->heard = word;
    });
    Counted::collect();
    slot();
    // The slot is empty by now, yet the bell can still be read, because it goes only at the next
    // collect().
    EXPECT_EQ(bell->heard.size(), 100U);
    Counted::collect();
    EXPECT_FALSE(bell);
}

TEST(Object, IsMadeAndKnownByItsName) {
    ClassRegistry<Bell, std::string> registry;
    registry.add<Bell>();
    EXPECT_EQ(registry.create("kitchen.tools::Bell", "new")->heard, "new");
    EXPECT_EQ(registry.create("Bell", "")->className().qualifiedName, "kitchen.tools::Bell");
    // An unknown name gives an empty reference and does not throw.
    EXPECT_FALSE(registry.create("Gong", ""));
    EXPECT_EQ(make<SmallBell>()->className().name(), "SmallBell");

    const auto bell = make<Bell>();
    Property::of<&Bell::pitch>("pitch").set(*bell, 440);
    EXPECT_EQ(bell->pitch, 440);
}

TEST(Events, ReachEachListenerOnceWithTheDataItAsksFor) {
    const auto bell = make<Bell>();
    const Silenced silenced{{bell}};
    bell->addEventListener(RUNG, callback(bell, &Bell::ring));
    // Equal to the listener above in both name and callback, so it adds nothing: the first send
    // writes "ring " once.
    bell->addEventListener(EventName::of("rung"), callback(bell, &Bell::ring));
    bell->addEventListener(RUNG, callback(bell, &Bell::hearNumber));
    bell->addEventListener(RUNG, callback(bell, &Bell::hearBell));
    bell->dispatch(RUNG, "7");
    // A freshly built callback is enough to remove the old one, as the two compare equal.
    bell->removeEventListener(RUNG, callback(bell, &Bell::ring));
    bell->dispatch(RUNG, bell);
    EXPECT_EQ(bell->heard, "ring 7 other 0 self ");

    constexpr auto TOLLED = EventName{"tolled"};
    bell->addEventListener(TOLLED, callback(bell, &Bell::ring));
    bell->removeEventListeners(RUNG);
    // Writes nothing, for the listeners of RUNG are gone; the "ring " added at the end comes from
    // TOLLED, which was left alone.
    bell->dispatch(RUNG, 1);
    bell->dispatch(TOLLED);
    EXPECT_EQ(bell->heard, "ring 7 other 0 self ring ");
    EXPECT_FALSE(bell->hasEventListener(RUNG));
}

TEST(Events, GoOverTheListAsItStoodWhenTheSendBegan) {
    const auto bell = make<Bell>();
    const Silenced silenced{{bell}};
    bell->addEventListener(RUNG, callback([bell] {
                               // This removes the running callback itself and the ring listener
                               // after it. The nested send sees the new list and writes "2 "; the
                               // outer one goes on with its old list and writes "ring ". The new
                               // listener never hears the 1.
                               bell->removeEventListeners();
                               bell->addEventListener(RUNG, callback(bell, &Bell::hearNumber));
                               bell->dispatch(RUNG, 2);
                           }));
    bell->addEventListener(RUNG, callback(bell, &Bell::ring));
    bell->dispatch(RUNG, 1);
    EXPECT_EQ(bell->heard, "2 ring ");
}

TEST(Events, BubbleUntilStopped) {
    const Ref<Bell> bells[] = {make<Bell>(), make<Bell>(), make<Bell>()};
    const Silenced silenced{{std::begin(bells), std::end(bells)}};
    bells[0]->parent = bells[1];
    bells[1]->parent = bells[2];
    // Added before ring, yet bells[1] still rings: stopping keeps the event from the parents, not
    // from the later listeners of the same bell.
    bells[1]->addEventListener(RUNG, callback(bells[1], &Bell::stop));
    for (const auto& bell : bells) {
        bell->addEventListener(RUNG, callback(bell, &Bell::ring));
    }
    bells[0]->bubble(RUNG);
    EXPECT_EQ(bells[1]->heard, "ring ");
    EXPECT_EQ(bells[2]->heard, "");
}

TEST(Events, BubbleUpAWayOfAnyDepthInOrderAndStopWhereTold) {
    // Deeper than the part of the way that is kept without an allocation, and as shallow as one step.
    for (const std::size_t depth : {1U, 2U, 40U}) {
        std::vector<Ref<Bell>> bells;
        std::string heard;
        for (std::size_t i = 0; i < depth; ++i) {
            bells.push_back(make<Bell>());
            if (i > 0) {
                bells[i - 1]->parent = bells[i];
            }
            bells[i]->addEventListener(RUNG, callback([&heard, i] { heard += fmt::format("{} ", i); }));
        }
        // The way is fixed when the send begins: a bell let go of on the way is still rung.
        const std::size_t stopAt = depth > 30 ? 30 : depth - 1;
        bells[stopAt]->addEventListener(RUNG, callback(bells[stopAt], &Bell::stop));
        // Cuts the first link during the send. If parents were looked up step by step, only "0 "
        // would be heard.
        bells.front()->addEventListener(RUNG, callback([&bells] { bells.front()->parent = nullptr; }));
        bells.front()->bubble(RUNG);

        std::string expected;
        for (std::size_t i = 0; i <= stopAt; ++i) {
            expected += fmt::format("{} ", i);
        }
        EXPECT_EQ(heard, expected) << depth;
        // Made only now because the listener above reads bells by reference, and moving the vector
        // earlier would leave it empty during the send. Being inside the loop, it clears the
        // listeners before heard, which they also refer to, goes away.
        const Silenced silenced{std::move(bells)};
    }
}

TEST(Scope, KeepsItsListenersAliveUntilCancelled) {
    const auto bus = make<EventDispatcher>();
    const Weak<Bell> bell = make<Bell>();
    Scope scope;
    // The callback is now all that keeps the bell alive, as the test itself holds only a weak
    // reference.
    scope.listen(bus, RUNG, callback(bell, &Bell::ring));
    Counted::collect();
    bus->dispatch(RUNG);
    scope.cancel();
    bus->dispatch(RUNG);
    EXPECT_EQ(bell->heard, "ring ");
    Counted::collect();
    EXPECT_FALSE(bell);
}

TEST(Callback, EqualsItsCopiesAndTheSameMethodOfTheSameReceiverOnly) {
    const auto bell = make<Bell>();
    const auto other = make<Bell>();
    const Callback<> ring = callback(bell, &Bell::ring);
    const Callback<> lambda = callback(bell, [] {});
    // A method callback equals another when both receiver and method match. Ringer::ring on the
    // same bell counts as a different method, although the call would end in Bell::ring. Two
    // lambdas written alike are different too, while a copy of one equals its source.
    const struct {
        Callback<> first;
        Callback<> second;
        bool equal;
    } cases[] = {
        {nullptr, nullptr, true},
        {ring, nullptr, false},
        {nullptr, ring, false},
        {ring, ring, true},
        {ring, callback(bell, &Bell::ring), true},
        {ring, callback(other, &Bell::ring), false},
        {ring, callback(bell.get(), &Ringer::ring), false},
        {lambda, lambda, true},
        {lambda, callback(bell, [] {}), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].first == cases[i].second, cases[i].equal) << i;
    }
    EXPECT_EQ(ring.receiver(), bell.get());
    EXPECT_EQ(Callback<>{}.receiver(), nullptr);
}

TEST(Events, AListenerTakenOutOrAddedAgainDuringASendCountsFromTheNextSend) {
    const auto bell = make<Bell>();
    // In the first send ring is removed but still runs, giving "first ring 1 "; the second gives
    // "first 2 ". Adding hearNumber again, twice, leaves a single entry, so one removal at the end
    // empties the list.
    const auto hearFirst = callback(bell, [&bell] {
        bell->heard += "first ";
        bell->removeEventListener(RUNG, callback(bell, &Bell::ring));
        bell->addEventListener(RUNG, callback(bell, &Bell::hearNumber));
        bell->addEventListener(RUNG, callback(bell, &Bell::hearNumber));
    });
    bell->addEventListener(RUNG, hearFirst);
    bell->addEventListener(RUNG, callback(bell, &Bell::ring));
    bell->addEventListener(RUNG, callback(bell, &Bell::hearNumber));
    bell->dispatch(RUNG, 1);
    EXPECT_EQ(bell->heard, "first ring 1 ");
    bell->dispatch(RUNG, 2);
    EXPECT_EQ(bell->heard, "first ring 1 first 2 ");
    bell->removeEventListener(RUNG, hearFirst);
    // Already removed by hearFirst, so this second removal has to be harmless.
    bell->removeEventListener(RUNG, callback(bell, &Bell::ring));
    bell->dispatch(RUNG, 3);
    EXPECT_EQ(bell->heard, "first ring 1 first 2 3 ");
    bell->removeEventListener(RUNG, callback(bell, &Bell::hearNumber));
    EXPECT_FALSE(bell->hasEventListener(RUNG));
}

TEST(Callback, TravelsInsideAValue) {
    const auto bell = make<Bell>();
    const Callback<int> typed = callback(bell, &Bell::hearNumber);
    const Value parameters =
        Value::map({{"bound", callback(bell, &Bell::hearNumber)}, {"typed", typed}, {"at", Value::box(Point{1, 2})}});
    // Arguments are fitted to the method: 1 stays 1, a missing one becomes 0, 2.5 becomes 2 and
    // the surplus text is dropped. A missing key turns into an empty callback, and calling that
    // does nothing, hence "1 0 2 ".
    parameters["bound"](1);
    parameters["bound"]();
    parameters["typed"].to<Callback<double, std::string>>()(2.5, "ignored");
    parameters["missing"].to<Callback<>>()();
    EXPECT_EQ(bell->heard, "1 0 2 ");
    EXPECT_EQ(parameters["at"].to<Point>(), (Point{1, 2}));
}

} // namespace
} // namespace skyrowan
