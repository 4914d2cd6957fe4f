#include "engine/host/HostOptions.h"
#include "playtest/replay/Replay.h"
#include "playtest/replay/ReplayPlayer.h"
#include "playtest/replay/ReplayRecorder.h"
#include "playtest/verbs/LevelsVerb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace skyrowan {
namespace {

/// The goal bits and the kinds of map symbols that the golden replays play, from their levels.
std::set<std::string> playedByGoldenReplays(const HostOptions& host) {
    std::set<std::string> played;
    for (const auto& entry : std::filesystem::directory_iterator(SKYROWAN_GOLDEN_REPLAYS)) {
        if (entry.path().extension() == ".replay") {
            const Replay replay = Replay::read(entry.path().string());
            played.merge(ReplayRecorder::kindsOf(ReplayPlayer::levelOf(replay.start, host)));
        }
    }
    return played;
}

// A goal or a symbol that a shipped level holds and no golden replay plays is a rule that nothing pins: a new kind
// wants a replay of its own, found with `levels --record` and its `touched`.
TEST(GoldenReplaysTest, PlayEveryGoalKindAndEveryKindOfSymbolOfTheShippedLevels) {
    HostOptions host;
    host.completeFromSystem();
    const std::set<std::string> played = playedByGoldenReplays(host);
    ASSERT_GE(played.size(), 10U);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(host.packageFolder / "levels/android")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        ++files;
        std::set<std::string> unplayed;
        for (const Value& level : LevelsVerb::readLevels(entry.path().string(), "", host)) {
            std::ranges::set_difference(ReplayRecorder::kindsOf(level), played,
                                        std::inserter(unplayed, unplayed.end()));
        }
        for (const std::string& kind : unplayed) {
            ADD_FAILURE() << entry.path().filename().string() << ": no golden replay plays " << kind;
        }
    }
    EXPECT_GT(files, 1);
}

} // namespace
} // namespace skyrowan
