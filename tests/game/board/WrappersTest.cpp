/*
 * Checks how a blocker with charges takes hits and how the level counts the blockers of this
 * family. Each hit is given the blocker and a Hands; the recording Hands and a listener for the
 * score event write to one log, so a test can compare the order of view calls and score changes.
 * The score lives in ScoresManager and not in the chip, so it is set to 0 before the hits.
 */
#include "game/board/Wrappers.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/ScoresManager.h"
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

/// Notes what the board asks of the blocker's view, and the scores that the bus tells, in one order.
class Hands final : public Wrappers::Hands {
public:
    explicit Hands(std::vector<std::string>& log) : _log(log) {}
    void showHit(const Blockers::Charge& charge) override {
        _log.push_back("hit " + std::to_string(charge.before) + "->" + std::to_string(charge.left));
    }
    void tellLostCharge(bool counted) override { _log.push_back(counted ? "lost, counted" : "lost"); }
    void go() override { _log.push_back("goes"); }

private:
    std::vector<std::string>& _log;
};

class WrappersTest : public testing::Test {
protected:
    WrappersTest() {
        context().bus().addEventListener(GameEvents::SCORES_COUNT_CHANGED, callback([this](const Value& data) {
                                             log.push_back("scores " + std::to_string(data["scores"].toInt()));
                                         }));
        ScoresManager::setCurrent(0);
    }

    Chip blockerOf(std::string_view type, int charges) const {
        return {.position = {4, 4},
                .type = std::string(type),
                .blower = "BallMobile::COMB_4X_HORIZONTAL",
                .charges = charges};
    }

    std::shared_ptr<Context> game = std::make_shared<Context>();
    Context::Use use{game};
    std::vector<std::string> log;
    // Declared after log, because it keeps a reference to it and must not outlive it.
    Hands hands{log};
};

TEST_F(WrappersTest, EachHitTakesACharge_TheLastScoresAndGoes_AndTheKindSaysWhetherTheLostOnesCount) {
    const struct {
        std::string_view type;
        std::string_view lost;
    } kinds[] = {
        {ChipKinds::WRAPPER, "lost, counted"}, {ChipKinds::WRAPPER_CLONE, "lost, counted"},
        {ChipKinds::BLOCKER_GOLD_BAR, "lost"}, {ChipKinds::BLOCKER_GOLD_BAR_EMPTY, "lost"},
        {ChipKinds::NET_MOVABLE, "lost"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        // Each kind ends with a score of 20, so without this the second kind would log "scores
        // 40". The log is emptied afterwards, so that nothing the reset may tell the bus is taken
        // for part of the hits.
        ScoresManager::setCurrent(0);
        log.clear();
        Chip blocker = blockerOf(kind.type, 2);
        Wrappers::hit(blocker, hands);
        EXPECT_EQ(blocker.charges, 1);
        EXPECT_TRUE(blocker.blower.empty());
        // The movable net loses one charge between two rests of the field.
        Blockers::allowCharge(blocker);
        // The first hit emptied the blower, so it is filled again to show that the second hit
        // empties it too.
        blocker.blower = ChipKinds::BOMB;
        Wrappers::hit(blocker, hands);
        EXPECT_EQ(blocker.charges, 0);
        EXPECT_TRUE(blocker.blower.empty());
        // With 2 charges, the first hit reports a lost charge; the second takes the last one, so
        // it scores and goes without a "lost" line.
        EXPECT_THAT(log, ElementsAre("hit 2->1", std::string(kind.lost), "hit 1->0", "scores 20", "goes"));
    }
}

TEST_F(WrappersTest, ABlockerThatHasBlownOrAMovableNetHitTwiceBeforeARestTakesNothingAndKeepsItsBlower) {
    Chip blown = blockerOf(ChipKinds::WRAPPER, 3);
    blown.blowed = true;
    Wrappers::hit(blown, hands);
    EXPECT_EQ(blown.charges, 3);

    Chip net = blockerOf(ChipKinds::NET_MOVABLE, 3);
    // This hit takes 3 to 2 and uses up the one charge the net may lose. With no allowCharge
    // before the next hit, that one changes neither charges, blower, log nor score.
    Wrappers::hit(net, hands);
    log.clear();
    net.blower = ChipKinds::BOMB;
    Wrappers::hit(net, hands);
    EXPECT_EQ(net.charges, 2);
    EXPECT_EQ(net.blower, ChipKinds::BOMB);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(ScoresManager::current(), 0);
}

TEST_F(WrappersTest, AWrapperCakeOrGoldBarJoinsTheFamilysCountAndAnyOfTheFamilyLeavesItOnce) {
    for (const auto type : {ChipKinds::WRAPPER, ChipKinds::WRAPPER_CLONE, ChipKinds::BLOCKER_GOLD_BAR,
                            ChipKinds::BLOCKER_GOLD_BAR_EMPTY}) {
        EXPECT_TRUE(Wrappers::joinsCount(type)) << type;
    }
    EXPECT_FALSE(Wrappers::joinsCount(ChipKinds::NET_MOVABLE));
    Chip wrapper = blockerOf(ChipKinds::WRAPPER, 2);
    Chip net = blockerOf(ChipKinds::NET_MOVABLE, 2);
    Wrappers::ofLevel().joins();
    Wrappers::ofLevel().joins();
    // The movable net, which never joined, takes one off as it goes, as any of the family does.
    Wrappers::ofLevel().leaves(net);
    Wrappers::ofLevel().leaves(wrapper);
    // The count has run 2, 1, 0 by now; a repeated call for the same wrapper, already destroyed,
    // leaves it at 0.
    Wrappers::ofLevel().leaves(wrapper);
    EXPECT_EQ(Wrappers::standing(), 0);
    EXPECT_TRUE(wrapper.destroyed);
}

} // namespace
} // namespace skyrowan
