/*
 * Checks that each blast time is read from its own entry of parsed JSON, and that an entry which
 * is absent or is not a number gives that time's default.
 */
#include "game/board/BlastTimes.h"
#include "engine/core/Json.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

TEST(BlastTimesTest, EachTimeIsItsEntrysNumberAndWithoutOneItsDefault) {
    EXPECT_DOUBLE_EQ(BlastTimes::perCell(Json::parse("0.085")), 0.085);
    EXPECT_DOUBLE_EQ(BlastTimes::perCell(Value()), 0);
    EXPECT_DOUBLE_EQ(BlastTimes::perCell(Json::parse(R"("soon")")), 0);

    EXPECT_DOUBLE_EQ(BlastTimes::lineDestroyerHits(Json::parse(R"({"delayBlow": 0.4})")), 0.4);
    // A written 0 must come back as 0, not count as an absent entry.
    EXPECT_DOUBLE_EQ(BlastTimes::lineDestroyerHits(Json::parse(R"({"delayBlow": 0})")), 0);
    EXPECT_DOUBLE_EQ(BlastTimes::lineDestroyerHits(Json::parse(R"({"delayBlow": "soon"})")),
                     BlastTimes::LINE_DESTROYER_HITS);
    EXPECT_DOUBLE_EQ(BlastTimes::lineDestroyerHits(Value()), BlastTimes::LINE_DESTROYER_HITS);

    EXPECT_DOUBLE_EQ(BlastTimes::wrappedFirstHits(Json::parse(R"({"firstBlowDelay": 0.3})")), 0.3);
    EXPECT_DOUBLE_EQ(BlastTimes::wrappedFirstHits(Json::parse("{}")), 0);
}

} // namespace
} // namespace skyrowan
