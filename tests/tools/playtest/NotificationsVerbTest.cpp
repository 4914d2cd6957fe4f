/*
 * Runs the notifications verb through runPlaytest and looks for pieces of the JSON that it prints,
 * once the exit status has shown that the run went well.
 */
#include "playtest/Playtest.h"
#include "playtest/verbs/Verbs.h"

#include <gmock/gmock.h>

#include <sstream>

namespace skyrowan {
namespace {

using testing::HasSubstr;

TEST(NotificationsVerbTest, ReadsBackWhatLeavingScheduledAndThatTheReturnCancelledIt) {
    std::ostringstream printed;
    std::ostringstream remarks;
    ASSERT_EQ(
        runPlaytest(allVerbs(), {"notifications", "--json", "--lives", "0", "--next-life", "600"}, {printed, remarks}),
        0)
        << remarks.str();
    const std::string output = printed.str();
    // The first delay is the 600 given as --next-life, and the second comes 7200 seconds after it.
    EXPECT_THAT(output, HasSubstr(R"({"id":100,"inSeconds":600,)"));
    EXPECT_THAT(output, HasSubstr(R"({"id":200,"inSeconds":7800,)"));
    EXPECT_THAT(output, HasSubstr(R"({"id":700,)"));
    EXPECT_THAT(output, HasSubstr(R"(09:01:59","title":"Skyrowan")"));
    EXPECT_THAT(output, HasSubstr(R"({"scheduled":3,"returnedAfter":0,"cancelledAll":true})"));
}

} // namespace
} // namespace skyrowan
