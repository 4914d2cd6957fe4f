/*
 * Checks what one hit does to an ember, by its type and by whether it is flying. The weakest ember
 * holds the field, plays its blow and goes, while the stronger ones lose a layer and are told on
 * the bus without holding the field. The view and the bus listener write into one log, so their
 * order shows. Waits run on a timeline that moves on when a test runs it.
 */
#include "game/board/EmberHits.h"

#include "OrderedCalls.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what the board asks of the ember's view, and what the bus tells, with the timeline's time.
class Hands final : public EmberHits::Hands {
public:
    Hands(std::vector<std::string>& log, const OrderedCalls& timeline) : _log(log), _timeline(timeline) {}
    void setBusyState() override { note("busy"); }
    double blowAnimation() override {
        note("blow");
        return 0.5;
    }
    void setIdleState() override { note("idle"); }
    void go() override { note("goes"); }
    void takeLayer() override { note("layer taken"); }
    void note(const std::string& what) { _log.push_back(what + " at " + std::to_string(_timeline.now())); }

private:
    std::vector<std::string>& _log;
    const OrderedCalls& _timeline;
};

class EmberHitsTest : public testing::Test {
protected:
    EmberHitsTest() {
        // The members with initialisers are built before this body runs, so context() already
        // gives this fixture's game here.
        context().bus().addEventListener(GameEvents::BLOCKER_BLOWED, callback([this](const Value& data) {
                                             log.push_back("blown " + data["type"].toString());
                                         }));
    }

    Chip emberOf(std::string_view type) const { return {.position = {3, 3}, .type = std::string(type)}; }

    // The order of these members matters: use needs game, and hands keeps references to log and
    // timeline, so each comes after what it depends on.
    std::shared_ptr<Context> game = std::make_shared<Context>();
    Context::Use use{game};
    std::vector<std::string> log;
    OrderedCalls timeline;
    Hands hands{log, timeline};
};

TEST_F(EmberHitsTest, TheWeakestHoldsTheFieldWhileItsBlowShowsAndThenGoes_AHitMeanwhileTakesNothing) {
    Chip ember = emberOf(ChipKinds::EMBER);
    // The record is held as soon as hit returns, before the timeline has moved. The second hit, at
    // 0.2, falls within the 0.5 second blow and adds nothing to the log.
    EmberHits::hit(ember, false, timeline, hands);
    EXPECT_TRUE(ember.held);
    timeline.after(
        0.2, [&] { EmberHits::hit(ember, false, timeline, hands); }, 0);
    timeline.run();
    EXPECT_FALSE(ember.held);
    EXPECT_THAT(log, ElementsAre("busy at 0.000000", "blow at 0.000000", "idle at 0.500000", "goes at 0.500000"));
}

TEST_F(EmberHitsTest, AStrongerEmberGivesWayToOneOfALayerLessAndTellsItsOwnType) {
    for (const auto type : {ChipKinds::EMBER_MEDIUM, ChipKinds::EMBER_HARD}) {
        SCOPED_TRACE(type);
        log.clear();
        // A timeline for each type starts again from 0, so both types can be held to the same
        // times.
        OrderedCalls calls;
        Hands shown{log, calls};
        Chip ember = emberOf(type);
        EmberHits::hit(ember, false, calls, shown);
        calls.run();
        EXPECT_THAT(log, ElementsAre("blow at 0.000000", "layer taken at 0.500000", "blown " + std::string(type)))
            << "the field is not held";
    }
}

TEST_F(EmberHitsTest, AnEmberThatFliesTakesNoHit) {
    Chip ember = emberOf(ChipKinds::EMBER);
    // The second argument says that the ember is flying. The timeline is run as well, to show that
    // nothing was put off until later.
    EmberHits::hit(ember, true, timeline, hands);
    timeline.run();
    EXPECT_FALSE(ember.held);
    EXPECT_THAT(log, IsEmpty());
}

} // namespace
} // namespace skyrowan
