#include "playtest/bots/RandomLevels.h"
#include "game/field/model/LevelInfo.h"

#include <gmock/gmock.h>

#include <set>

namespace skyrowan {
namespace {

TEST(RandomLevels, MakesSoundLevelsThatMixEveryFeature) {
    const ValueList levels = RandomLevels::make(40, 3);
    ASSERT_EQ(levels.size(), 40U);
    std::set<std::string> seen;
    for (const Value& level : levels) {
        EXPECT_EQ(make<LevelInfo>(level)->findBuildProblem(), std::nullopt);
        const std::string map = level["M"].toString();
        for (const char* feature : {"j1_1", "sr0", "sb", "H", ",r", "ch0", "g0", "B", "Pd1", "k"}) {
            if (map.find(feature) != std::string::npos) {
                seen.insert(feature);
            }
        }
    }
    EXPECT_EQ(seen.size(), 10U);
    EXPECT_EQ(RandomLevels::make(3, 3)[2]["M"], levels[2]["M"]) << "the same seed gives the same maps";
}

} // namespace
} // namespace skyrowan
