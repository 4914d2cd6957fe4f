/*
 * Checks that the remembered highest won level stays equal to one recomputed by walking the whole
 * history. The first test changes a list through its own operations and through entries shared
 * with a second list. The second changes the player's history through game-level writers and also
 * compares the save's list. Both run tables of steps on shared state, so each row starts from what
 * the rows above it left behind.
 */
#include "game/player/levels/WinProgress.h"
#include "ProgressFixture.h"
#include "game/player/AppUserModel.h"
#include "game/player/Histories.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"

#include <functional>

namespace skyrowan {
namespace {

/// What the kept answer must be: every entry looked at.
int walkedHighestWon(const LevelHistory& history) {
    // Zero is the answer for an empty list and for one without a won entry, and null entries are
    // skipped because a step below adds one.
    int highest = 0;
    for (const auto& entry : history) {
        if (entry && entry->isWon()) {
            highest = std::max(highest, entry->level());
        }
    }
    return highest;
}

TEST(LevelHistoryTest, EachOperationKeepsTheHighestWonLevelOfEveryHistoryThatHoldsTheEntry) {
    const History history = makeHistory({HistoryItemContract::of(1, 500, 1), HistoryItemContract::of(2)});
    // Held separately so that the first step can change level 2 without going through either list.
    const auto second = history->at(1);
    // An episode's copy holds the same entries, and a writer may reach one through either.
    const History episode = makeHistory(history->entries());
    const auto fifth = HistoryItemContract::of(5, 100, 2);
    // The rows build on each other. Level 2 is won first, then adding the won level 5 raises the
    // answer for this list to 5 while the episode's copy, which never receives that entry, stays
    // at 2. Removing level 5 later must bring the answer back down to 2, so remembering a maximum
    // that can only grow would not pass.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"an entry won", [&] { second->improve(300, 1); }},
        {"a won entry added", [&] { history->add(fifth); }},
        {"an open entry added", [&] { history->add(HistoryItemContract::of(6)); }},
        {"the newest won entry's stars taken", [&] { fifth->setResult(100, 0); }},
        {"a result set again", [&] { fifth->setResult(200, 3); }},
        {"the newest won entry removed", [&] { history->remove(fifth); }},
        {"an empty entry added", [&] { history->add(nullptr); }},
        {"sorted", [&] { history->sortByLevel(); }},
        {"the last removed", [&] { history->removeLast(); }},
        {"a won entry added again", [&] { history->add(HistoryItemContract::of(4, 10, 1)); }},
        {"cut from level 3", [&] { history->cutFrom([](const auto& entry) { return entry->level() >= 3; }); }},
        {"the won entries removed", [&] { history->removeIf([](const auto& entry) { return entry->isWon(); }); }},
        {"won through the episode's copy", [&] { episode->at(0)->improve(900, 3); }},
        {"emptied", [&] { history->clear(); }},
    };
    for (const auto& [what, step] : steps) {
        // Asked first, so that each step must change what is kept.
        history->highestWonLevel();
        episode->highestWonLevel();
        step();
        EXPECT_EQ(history->highestWonLevel(), walkedHighestWon(*history)) << what;
        EXPECT_EQ(episode->highestWonLevel(), walkedHighestWon(*episode)) << what;
    }
    // A literal guards against both calculations being wrong in the same way. Emptying the first
    // list leaves the copy with its own entries 1 and 2, so 2 remains its highest won level.
    EXPECT_EQ(episode->highestWonLevel(), 2);
}

using WinProgressTest = ProgressFixture;

TEST_F(WinProgressTest, EachWriterOfTheHistoryKeepsTheLastWonLevel) {
    // The history is fetched again at each check, so the walk reads the list that is current after
    // the write, even if a writer puts another in place.
    const auto mainHistory = [] { return HistoryManager::getHistoryByRealm(Realms::REGULAR); };
    // The number in each row is the last won level expected after its write. For example, the
    // server's list has level 4 with two stars and level 5 without a result, which gives 4, and
    // the following zero-star result for level 4 drops the answer to 3.
    const std::vector<std::tuple<std::string, std::function<void()>, int>> writers = {
        {"the first wins", [] { winUpTo(3); }, 3},
        {"a worse replay", [] { context().get<Histories>().updateHistory(2, 100, 0); }, 3},
        {"the locker's mark", [] { context().get<Histories>().updateLastUnlockedLevel(4); }, 3},
        {"the server's history",
         [] {
             HistoryManager::updateUserHistory(Realms::REGULAR,
                                               Json::parse(R"([{"l": 4, "sc": 1600, "st": 2}, {"l": 5}])"));
         },
         4},
        {"the level test mode's result",
         [] {
             // The mode stays on for the reset row as well and is switched off at the start of the
             // merge row, so these rows can't be reordered freely.
             DebugSwitches::setLevelMode(true);
             context().get<Histories>().updateHistory(4, 0, 0);
         },
         3},
        {"the level test mode's reset", [] { context().get<Histories>().resetHistory(2, Realms::REGULAR); }, 0},
        {"the player's history merged",
         [] {
             DebugSwitches::setLevelMode(false);
             Main::userModel()->setHistory(
                 makeHistory({HistoryItemContract::of(1, 1200, 1), HistoryItemContract::of(2, 1700, 2)}));
         },
         2},
        {"the next level opened and won after the merge",
         [] {
             context().get<Histories>().updateHistory(2, 1800, 3);
             context().get<Histories>().updateHistory(3, 2100, 3);
         },
         3},
    };
    for (const auto& [what, write, lastWon] : writers) {
        WinProgress::getLastWinLevelId(Realms::REGULAR);
        write();
        // Three comparisons cover different slips: the literal pins the expected level, the walk
        // checks the realm's list, and the last one checks the list held by the save.
        EXPECT_EQ(WinProgress::getLastWinLevelId(Realms::REGULAR), lastWon) << what;
        EXPECT_EQ(WinProgress::getLastWinLevelId(Realms::REGULAR), walkedHighestWon(*mainHistory())) << what;
        EXPECT_EQ(HistoryItemContract::highestWonLevel(save()->history()), walkedHighestWon(*save()->history()))
            << what;
    }
}

} // namespace
} // namespace skyrowan
