/*
 * Checks that what is reached through a session context stays with that context: its level, flags,
 * bus, services and parts. `context()` answers with the context that a `Context::Use` has put in
 * use, so tests either scope a `Use` or call a `Context` directly. A service is asked for with
 * `get` and answered through `provide` or `answerWhenAsked`, while `one` makes a part at the first
 * ask and `find` only looks for it. The parts that tell their order write to the shared
 * `partsLog`, which has to be cleared before an order is read from it.
 */
#include "game/session/Context.h"
#include "foundation/MathRandom.h"
#include "game/board/TurnState.h"
#include "game/server/RealmRequests.h"
#include "game/session/GameEvents.h"
#include "game/session/Tracking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skyrowan {

// Gives a reference, so a test can write the count through it and a later call with the same
// context can show whether it was kept.
int& countKeptInAnotherBody(Context& owner);

namespace {

/// Of the same name as the record of `countKeptInAnotherBody`'s body, and of another shape.
struct Kept {
    std::string text;
};

/// Counts the loads that it is told of.
class CountedLoads final : public Tracking {
public:
    void trackCompleteLoad(double /*seconds*/) override { ++loads; }

    int loads = 0;
};

// The cast of a pointer gives null for another type of tracker, and -1 then tells that apart from
// a `CountedLoads` that heard nothing, which gives 0.
int loadsTrackedIn(Context& session) {
    auto* counted = dynamic_cast<CountedLoads*>(&session.get<Tracking>());
    return counted ? counted->loads : -1;
}

/// What one game in a context does to the state of its level, its flags, its bus and a service.
void playSome(std::shared_ptr<Context> session, const std::string& realm, GameStates state, int booster) {
    // The session is in use until this function returns. Every `context()` below and
    // `TurnState::ofLevel()` reach it, and the caller's context is back afterwards.
    Context::Use use(std::move(session));
    context().flags().realm = realm;
    TurnState::ofLevel().setState(state);
    context().level().endGameInitialized = true;
    context().flags().chosenBoosters.push_back(booster);
    context().get<Tracking>().trackCompleteLoad(1);
}

TEST(ContextTest, ALevelBegunOrEndedLeavesNothingOfTheOneBeforeAndTheFlagsStay) {
    const auto game = std::make_shared<Context>();
    Context::Use use(game);
    // Each step starts from state that is set again below, so the second is tested against a used
    // level and not against what the first one left.
    for (const auto step : {&Context::beginLevel, &Context::endLevel}) {
        TurnState::ofLevel().setState(GameStates::BUSY);
        context().level().endGameInitialized = true;
        context().level().initialized = true;
        context().level().bombBlowing = true;
        // The reference keeps the old generator alive. If it were freed, a new one could be made
        // at the same address and the comparison below could not tell them apart.
        const Ref<MathRandom> drawn = context().level().rand();
        context().flags().realm = "SE2";
        context().flags().levelEasingBoughtPrice = 5;

        (context().*step)();
        EXPECT_EQ(TurnState::ofLevel().state(), GameStates::IDLE);
        EXPECT_FALSE(context().level().endGameInitialized);
        EXPECT_FALSE(context().level().initialized);
        EXPECT_FALSE(context().level().bombBlowing);
        EXPECT_NE(context().level().rand(), drawn);
        EXPECT_EQ(context().flags().realm, "SE2");
        EXPECT_EQ(context().flags().levelEasingBoughtPrice, 5);
    }
}

TEST(ContextTest, TwoSessionsSideBySideSeeNothingOfEachOther) {
    // Taken before either session is put in use, so that the last checks can look at the context
    // the test began with.
    Context& game = context();
    const auto first = std::make_shared<Context>();
    const auto second = std::make_shared<Context>();
    first->provide<Tracking, CountedLoads>();
    second->provide<Tracking, CountedLoads>();
    int changesInFirst = 0;
    int changesInSecond = 0;
    first->bus().addEventListener(GameEvents::STATE_CHANGE, callback([&] { ++changesInFirst; }));
    second->bus().addEventListener(GameEvents::STATE_CHANGE, callback([&] { ++changesInSecond; }));

    playSome(first, "EES1", GameStates::BUSY, 101);
    {
        // The second sees none of what the first did.
        Context::Use use(second);
        // A context that nothing has written to starts in the realm "Lobby", so "EES1" here would
        // mean that the flags were shared.
        EXPECT_EQ(context().flags().realm, "Lobby");
        EXPECT_EQ(TurnState::ofLevel().state(), GameStates::IDLE);
        EXPECT_FALSE(context().level().endGameInitialized);
        EXPECT_TRUE(context().flags().chosenBoosters.empty());
    }
    playSome(second, "SE2", GameStates::FALLING, 102);
    playSome(second, "SE2", GameStates::FALLING, 103);

    // Nor the first of what the second did.
    Context::Use use(first);
    EXPECT_EQ(context().flags().realm, "EES1");
    EXPECT_EQ(TurnState::ofLevel().state(), GameStates::BUSY);
    EXPECT_EQ(context().flags().chosenBoosters, std::vector<int>{101});
    EXPECT_EQ(changesInFirst, 1);
    // The second session was played twice, but its second game set FALLING over FALLING. Only a
    // differing state is told on the bus, whereas the loads below count both games.
    EXPECT_EQ(changesInSecond, 1);
    EXPECT_EQ(loadsTrackedIn(*first), 1);
    EXPECT_EQ(loadsTrackedIn(*second), 2);
    // Neither touched the game's own context.
    EXPECT_NE(&game, first.get());
    // The game's own context may already hold values, so only the marks of the second session are
    // looked for, not an exact state.
    EXPECT_NE(game.flags().realm, "SE2");
    EXPECT_EQ(std::ranges::count(game.flags().chosenBoosters, 102), 0);
}

TEST(ContextTest, AServiceNobodyAnsweredGivesItsNullImplementationUntilOneIsGiven) {
    Context own;
    RealmRequests& unanswered = own.get<RealmRequests>();
    // Asking twice gives the same object: the null implementation is made once and then kept.
    EXPECT_EQ(&unanswered, &own.get<RealmRequests>());
    EXPECT_FALSE(unanswered.isOnline());
    bool answered = false;
    // The null implementation takes the request and has not run the callback when the call
    // returns.
    unanswered.getUserData(callback([&] { answered = true; }));
    EXPECT_FALSE(answered);

    class Online final : public RealmRequests {
    public:
        bool isOnline() override { return true; }
    };
    own.provide<RealmRequests, Online>();
    // Asked for anew, because `unanswered` still names the null implementation and not the one
    // just given.
    EXPECT_TRUE(own.get<RealmRequests>().isOnline());
}

TEST(ContextTest, AServiceAnsweredWhenAskedIsThePartThatDoesTheWorkMadeNoSoonerThanTheAsk) {
    Context own;
    // This ask makes the null answer first, so the lines below also show that an answer named
    // later replaces one already in use.
    own.get<Tracking>().trackCompleteLoad(1);
    // The answer is a part that the same context holds, so the service and the part are one
    // object, as the comparison of addresses below shows.
    own.answerWhenAsked<Tracking>([&own]() -> Tracking& { return own.one<CountedLoads>(); });
    EXPECT_EQ(own.find<CountedLoads>(), nullptr) << "naming the answer makes nothing";

    own.get<Tracking>().trackCompleteLoad(1);
    ASSERT_NE(own.find<CountedLoads>(), nullptr);
    EXPECT_EQ(&own.get<Tracking>(), own.find<CountedLoads>());
    EXPECT_EQ(own.find<CountedLoads>()->loads, 1) << "the null answer asked before heard the first";

    // Only the answer changes. The `CountedLoads` part is still held and can be found, and its
    // count stays at 1 because the next load goes elsewhere.
    own.provide<Tracking>();
    own.get<Tracking>().trackCompleteLoad(1);
    EXPECT_EQ(own.find<CountedLoads>()->loads, 1) << "an answer given later takes its place";
}

TEST(ContextTest, AContextPutInUseGivesWayToTheOneBeforeAsItEnds) {
    Context& before = context();
    {
        const auto own = std::make_shared<Context>();
        Context::Use use(own);
        EXPECT_EQ(&context(), own.get());
        {
            // Uses nest. As this one ends at its brace, `own` is in use again, not the context
            // from before the test.
            Context::Use inner(std::make_shared<Context>());
            EXPECT_NE(&context(), own.get());
        }
        EXPECT_EQ(&context(), own.get());
    }
    EXPECT_EQ(&context(), &before);
}

/// What the parts below did, in order.
std::vector<std::string> partsLog;

/// A part with a count of its own.
struct Counter : Object {
    int count = 0;
};

/// A part whose id stands apart from the game's objects'.
struct Apart : UnkeyedObject {};

/// A part that another part makes as it is made.
struct Inner : Object {
    ~Inner() override { partsLog.push_back("inner gone"); }
};

/// A part that makes another as it is made, and asks for itself once it is held.
struct Outer : Object {
    // Runs while `Outer` is still being made, so `Inner` is complete and held first. It needs a
    // context in use, since it asks through `context()`.
    Outer() { context().one<Inner>(); }
    ~Outer() override { partsLog.push_back("outer gone"); }
    // By now the context holds this part, so asking for it gives this very object. The same ask in
    // the constructor would come before the part is held.
    void onHeld() { partsLog.push_back(&context().one<Outer>() == this ? "held as the one" : "held as another"); }
};

TEST(ContextTest, EachContextMakesItsOwnPartOnceAndKeepsItUntilItEnds) {
    Context first;
    Context second;
    EXPECT_EQ(first.find<Counter>(), nullptr);
    first.one<Counter>().count = 3;
    EXPECT_EQ(&first.one<Counter>(), first.find<Counter>());
    EXPECT_EQ(first.one<Counter>().count, 3);
    // Still null although the first context has made its own, and `find` makes none. Only the
    // `one` on the next line does.
    EXPECT_EQ(second.find<Counter>(), nullptr);
    EXPECT_EQ(second.one<Counter>().count, 0);
    EXPECT_NE(&first.one<Counter>(), &second.one<Counter>());
}

TEST(ContextTest, RecordsOfOneNameInTwoBodiesArePartsApartAndTakeNoId) {
    Context own;
    const ObjectId before = ObjectIds::last();
    EXPECT_EQ(own.find<Kept>(), nullptr);
    // Both records are written before either is read back. If the two types shared one place in
    // the context, the text or the count would not come back as written.
    own.one<Kept>().text = "here";
    countKeptInAnotherBody(own) = 7;
    EXPECT_EQ(own.one<Kept>().text, "here");
    EXPECT_EQ(countKeptInAnotherBody(own), 7);
    EXPECT_EQ(own.find<Kept>(), &own.one<Kept>());
    EXPECT_EQ(ObjectIds::last(), before) << "a record is held apart from the game's objects";
}

TEST(ContextTest, APartIsHeldBeforeItsOwnStepAndGoesBeforeThePartsItMade) {
    partsLog.clear();
    {
        const auto own = std::make_shared<Context>();
        Context::Use use(own);
        context().one<Outer>();
        // The second ask finds the part already held, so `onHeld` does not run again and the log
        // has one entry.
        context().one<Outer>();
        EXPECT_NE(own->find<Inner>(), nullptr);
        EXPECT_EQ(partsLog, std::vector<std::string>{"held as the one"});
    }
    // The log is complete only after the scope has ended and this has run. `Inner` was held first,
    // from within the constructor of `Outer`, so the parts go in the reverse of the order in which
    // they were held.
    Counted::collect();
    EXPECT_EQ(partsLog, (std::vector<std::string>{"held as the one", "outer gone", "inner gone"}));
}

TEST(ContextTest, ServicesAndPartsApartTakeNoIdThatTheGameObjectsMadeAfterThemWouldHaveHad) {
    Context own;
    const ObjectId before = ObjectIds::last();
    const std::size_t keyedBefore = ObjectIds::liveKeyed();
    own.get<RealmRequests>();
    own.provide<Tracking, CountedLoads>();
    own.one<Apart>();
    EXPECT_EQ(ObjectIds::last(), before);
    EXPECT_EQ(ObjectIds::liveKeyed(), keyedBefore) << "what the context holds apart is not counted as the game's";
    EXPECT_TRUE(ObjectIds::isUnkeyed(own.get<Tracking>().objectId()));
    EXPECT_TRUE(ObjectIds::isUnkeyed(own.find<Apart>()->objectId()));
    // Ids that stand apart are still distinct from each other.
    EXPECT_NE(own.get<Tracking>().objectId(), own.find<Apart>()->objectId());
    // A null service, a given service and a part apart were made since `before` was read. The
    // counter has not moved, so the first keyed object gets the very next id.
    EXPECT_EQ(own.one<Counter>().objectId(), before + 1) << "a part that is a game object keeps its place";
    EXPECT_FALSE(ObjectIds::isUnkeyed(own.find<Counter>()->objectId()));
    EXPECT_EQ(ObjectIds::liveKeyed(), keyedBefore + 1);
}

} // namespace
} // namespace skyrowan
