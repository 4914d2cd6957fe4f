/*
 * Checks that a reward description, be it a number, an object or a list, becomes pairs of id and
 * count, with coins, soft currency and stars under the ids -1, -2 and -3.
 */
#include "engine/core/Json.h"
#include "game/records/rewards/getRewardsVector.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

TEST(RewardsVector, ReadsEveryFormOfDescription) {
    // A count of 2.9 is cut to 2, and a count of 0 is not replaced by the value 3 beside it, so
    // that entry drops out.
    const std::pair<const char*, const char*> cases[] = {
        {"50", "-1x50 "},
        {"0", ""},
        {"null", ""},
        {R"({"coins": 100, "soft": "5", "items": [{"id": 7, "count": 2.9}]})", "-1x100 -2x5 7x2 "},
        {R"([{"stars": 1}, [3], {"id": 8, "value": 4}, {"coinsCount": 6}])", "-3x1 -1x3 8x4 -1x6 "},
        {R"([{"id": 7, "count": 0, "value": 3}, {"id": 0, "count": 1}, {"id": 7}, {"nested": {"coins": 1}}])", ""},
    };
    for (const auto& [description, expected] : cases) {
        std::string items;
        for (const auto& item : getRewardsVector(Json::parse(description))) {
            items += fmt::format("{}x{} ", item->id, item->count);
        }
        EXPECT_EQ(items, expected) << description;
    }
}

} // namespace
} // namespace skyrowan
