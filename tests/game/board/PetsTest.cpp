/*
 * Sends hits to a pet on a timeline whose clock jumps from call to call, and compares a single log
 * of what followed. The recording hands stamp each request to the view with the time, while the
 * fixture's bus listener adds a bare "blown" to the same log, so the order between view and bus is
 * checked too. A hit starts its sound and blow at once, and the rest waits until the blow has run
 * its length.
 */
#include "game/board/Pets.h"

#include "OrderedCalls.h"
#include "game/board/Blockers.h"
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

/// Notes what the board asks of the pet's view, and what the bus tells, with the timeline's time.
class Hands final : public Pets::Hands {
public:
    Hands(std::vector<std::string>& log, const OrderedCalls& timeline, const Chip& pet)
        : _log(log), _timeline(timeline), _pet(pet) {}
    void playSoundPartDestroy() override { note("part sound"); }
    void playSoundDestroy() override { note("last sound"); }
    void flyToGoal() override { note("flies"); }
    double blowAnimation() override {
        note("blow");
        return blowSeconds;
    }
    // The charges are read at the moment of the call, so the logged number proves that the charge
    // was taken before the view was asked to show it.
    void showHitsLeft() override { note("shows " + std::to_string(_pet.charges)); }
    void go() override { note("goes"); }
    void note(const std::string& what) { _log.push_back(what + " at " + std::to_string(_timeline.now())); }
    double blowSeconds = 0.5;

private:
    std::vector<std::string>& _log;
    const OrderedCalls& _timeline;
    const Chip& _pet;
};

class PetsTest : public testing::Test {
protected:
    // The body runs after the members below are set up, so the game is already in use when the
    // listener is added.
    PetsTest() {
        context().bus().addEventListener(GameEvents::BLOCKER_BLOWED,
                                         callback([this](const Value&) { log.push_back("blown"); }));
    }

    // Members are built in the order they are declared: the game comes before its use, and the
    // log, timeline and pet before the hands that keep references to them.
    std::shared_ptr<Context> game = std::make_shared<Context>();
    Context::Use use{game};
    std::vector<std::string> log;
    OrderedCalls timeline;
    Chip pet{.position = {2, 2},
             .type = std::string(ChipKinds::LOCKED_PETS),
             .blower = std::string(ChipKinds::COMB_4X_HORIZONTAL),
             .charges = Blockers::PET_HITS,
             .isTaskAvailable = true};
    Hands hands{log, timeline, pet};
};

TEST_F(PetsTest, EachHitHoldsThePetForItsBlow_TheFirstTwoTakeACharge_AndTheLastFliesAsItBeginsAndGoesAsItEnds) {
    Pets::hit(pet, timeline, hands);
    EXPECT_TRUE(pet.blower.empty());
    // A second match beside it while the blow plays.
    timeline.after(
        0.2, [&] { Pets::hit(pet, timeline, hands); }, 0);
    timeline.run();
    // The hit at 0.2 fell inside the first blow, which lasts until 0.5, so it took no charge and
    // left nothing in the log.
    EXPECT_EQ(pet.charges, 2);
    Pets::hit(pet, timeline, hands);
    timeline.run();
    EXPECT_TRUE(pet.isTaskAvailable);
    Pets::hit(pet, timeline, hands);
    // The last hit clears the flag immediately, before the timeline runs, whereas the two earlier
    // hits left it set.
    EXPECT_FALSE(pet.isTaskAvailable);
    timeline.run();
    EXPECT_THAT(log,
                ElementsAre("part sound at 0.000000", "blow at 0.000000", "shows 2 at 0.500000", "blown",
                            "part sound at 0.500000", "blow at 0.500000", "shows 1 at 1.000000", "blown",
                            "last sound at 1.000000", "flies at 1.000000", "blow at 1.000000", "goes at 1.500000"));
}

TEST_F(PetsTest, APetWithoutABlowTakesEachHitAtOnce_AndOneWhoseRemovalBeganTakesNoChargeAndDoesNotGo) {
    // With no blow to wait for, the charge goes within the hit itself, so the second hit counts
    // although the timeline has not run.
    hands.blowSeconds = 0;
    Pets::hit(pet, timeline, hands);
    Pets::hit(pet, timeline, hands);
    EXPECT_EQ(pet.charges, 1) << "two hits in one cascade";

    hands.blowSeconds = 0.5;
    pet.charges = 2;
    Pets::hit(pet, timeline, hands);
    // The removal begins while the blow is pending. When the blow ends at 0.5 the bus is still
    // told, but no charge is taken and nothing new is shown.
    pet.removed = true;
    timeline.run();
    EXPECT_EQ(pet.charges, 2);
    // With one charge left the hit still plays the last sound, flies and blows at 0.5, but the end
    // of that blow logs no "goes".
    pet.charges = 1;
    Pets::hit(pet, timeline, hands);
    timeline.run();
    EXPECT_THAT(log, ElementsAre("part sound at 0.000000", "blow at 0.000000", "shows 2 at 0.000000", "blown",
                                 "part sound at 0.000000", "blow at 0.000000", "shows 1 at 0.000000", "blown",
                                 "part sound at 0.000000", "blow at 0.000000", "blown", "last sound at 0.500000",
                                 "flies at 0.500000", "blow at 0.500000"));
}

} // namespace
} // namespace skyrowan
