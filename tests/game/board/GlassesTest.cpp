/*
 * Strikes glasses with Glasses::hit and compares what follows with an expected list. The test's
 * view and the bus listeners write into one log, so the order of view calls and events is checked
 * along with their content. A hit shows the break and tells its events at once, while the change
 * to the thinner layer waits on the timeline until a test runs it. The fixture resets the score
 * and seeds the draws, on which the totals and delays depend.
 */
#include "game/board/Glasses.h"

#include "OrderedCalls.h"
#include "engine/time/Chance.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/ScoresManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what the board asks of the layer's view, and what the bus tells, in one order.
class Hands final : public Glasses::Hands {
public:
    Hands(std::vector<std::string>& log, const OrderedCalls& timeline) : _log(log), _timeline(timeline) {}
    void showBreak(double delay) override {
        delays.push_back(delay);
        // The time at which change() must come: a break shown at 2.0 with a delay of 0.25 is due
        // at 2.25. Only the latest break is remembered, so a view can follow one pending break at
        // a time.
        _due = _timeline.now() + delay;
        _log.push_back("shown");
    }
    void flyToGoal() override { _log.push_back("flies"); }
    void change(int thinner) override {
        EXPECT_DOUBLE_EQ(_timeline.now(), _due);
        _log.push_back("changed to " + std::to_string(thinner));
    }
    std::vector<double> delays;

private:
    std::vector<std::string>& _log;
    const OrderedCalls& _timeline;
    double _due = 0;
};

class GlassesTest : public testing::Test {
protected:
    GlassesTest() {
        const std::pair<EventName, std::string> told[] = {{GameEvents::BLOCKER_BLOWED, "blown"},
                                                          {GameEvents::BLOCKER_BLOWED_TASK, "task"},
                                                          {GameEvents::FLYING_BLOCKER_BLOWED, "flying"}};
        for (const auto& [name, label] : told) {
            // The label is copied because the listener outlives the table, which goes when the
            // constructor returns.
            context().bus().addEventListener(name, callback([this, label](const Value& data) {
                                                 log.push_back(label + " " + data["type"].toString());
                                             }));
        }
        context().bus().addEventListener(GameEvents::SCORES_COUNT_CHANGED, callback([this](const Value& data) {
                                             log.push_back("scores " + std::to_string(data["scores"].toInt()));
                                         }));
        ScoresManager::setCurrent(0);
        // Drops anything that the reset above told the listeners, so that a test's log begins with
        // its own hit.
        log.clear();
        Chance::seed(7);
    }

    static Chip glassOf(std::string_view type, int layers, bool counted) {
        Chip glass{.position = {3, 3}, .type = std::string(type), .charges = layers};
        // The flying event carries this typeId while the other break events carry the type, so one
        // glass is logged both as "task BlockerMobile::GLASS_HARD" and as "flying tgl".
        glass.typeId = type == ChipKinds::SPECIAL_GLASS ? "tsg" : "tgl";
        glass.isTaskAvailable = counted;
        return glass;
    }

    // The order of these members matters: use puts game behind context() before the constructor's
    // body adds listeners, and hands comes after the log and timeline that it refers to.
    std::shared_ptr<Context> game = std::make_shared<Context>();
    Context::Use use{game};
    std::vector<std::string> log;
    OrderedCalls timeline;
    Hands hands{log, timeline};
};

TEST_F(GlassesTest, ALayerBreaksScoresTellsItsGoalAndGivesWayToTheOneBelowAfterItsDelay) {
    const std::string task = "task";
    const std::string flying = "flying";
    const std::string blown = "blown";
    // The cases share one running score, so moving or dropping a row changes the totals after it:
    // 0 + 1020 = 1020, 1020 + 2040 = 3060, 3060 + 2040 = 5100, then 5100 + 1 = 5101.
    const struct {
        const char* what;
        Chip glass;
        std::vector<std::string> log;
        // Only the last plain layer, handed to its flight, counts no more.
        bool stillCounted;
    } cases[] = {
        {"the game's first break, of a hard glass counted for the goal",
         glassOf(ChipKinds::GLASS_HARD, 3, true),
         {"shown", "scores 1020", task + " BlockerMobile::GLASS_HARD", flying + " tgl", "changed to 2"},
         true},
        {"every later break scores double; the last plain layer flies to its goal",
         glassOf(ChipKinds::GLASS, 1, true),
         {"shown", "scores 3060", task + " BlockerMobile::GLASS", "flies", "changed to 0"},
         false},
        {"a glass that counts for no goal tells only its break",
         glassOf(ChipKinds::GLASS_MEDIUM, 2, false),
         {"shown", "scores 5100", blown + " BlockerMobile::GLASS_MEDIUM", "changed to 1"},
         false},
        {"special glass scores one, and its last layer tells its goal at once",
         glassOf(ChipKinds::SPECIAL_GLASS, 1, true),
         {"shown", "scores 5101", task + " specialGlass", flying + " tsg", "changed to 0"},
         true},
    };
    // Each case is copied, since the table is const and a hit changes the glass.
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        Glasses::hit(c.glass, false, timeline, hands);
        timeline.run();
        EXPECT_EQ(log, c.log);
        EXPECT_TRUE(c.glass.blowed);
        EXPECT_EQ(c.glass.isTaskAvailable, c.stillCounted);
        // The delays pile up over the cases, so the last one belongs to this hit. It may be 0 but
        // must stay below the upper bound.
        EXPECT_GE(hands.delays.back(), 0);
        EXPECT_LT(hands.delays.back(), Glasses::LONGEST_BREAK_DELAY);
    }
}

TEST_F(GlassesTest, ALayerBreaksOnceAndALicoriceAloneOnItsCellKeepsItWhole) {
    Chip glass = glassOf(ChipKinds::GLASS_HARD, 3, true);
    const Chip licorice{.type = std::string(ChipKinds::LICORICE)};
    const Chip wrapper{.type = std::string(ChipKinds::WRAPPER)};
    const Chip ball{.type = std::string(ChipKinds::SIMPLE)};
    // A licorice holds the glass only with nothing in the first place; with a wrapper there it
    // does not, nor does a plain ball or an empty cell.
    EXPECT_TRUE(Glasses::isHeld(nullptr, &licorice));
    EXPECT_FALSE(Glasses::isHeld(&wrapper, &licorice));
    EXPECT_FALSE(Glasses::isHeld(nullptr, &ball));
    EXPECT_FALSE(Glasses::isHeld(nullptr, nullptr));

    // Held, it takes nothing, not even its once-only mark; the draw is not made either.
    const auto draws = Chance::draws();
    Glasses::hit(glass, true, timeline, hands);
    EXPECT_FALSE(glass.blowed);
    EXPECT_EQ(Chance::draws(), draws);

    Glasses::hit(glass, false, timeline, hands);
    // What the first hit told at once is dropped, so anything more in the log comes from the
    // second hit or the timeline: one change, from 3 layers to 2.
    log.clear();
    Glasses::hit(glass, false, timeline, hands);
    timeline.run();
    EXPECT_THAT(log, ElementsAre("changed to 2"));
    EXPECT_EQ(Chance::draws(), draws + 1);
}

} // namespace
} // namespace skyrowan
