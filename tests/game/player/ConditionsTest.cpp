/*
 * Checks how JSON rules are tested against the player, and how players are sorted into skill
 * groups by their tries at marked levels. The rule and skill tests first bring the fixture's
 * player into a known state, then question static methods that read it, so the setup has to come
 * first. The helpers for days, emptiness, order and maps are also tried on their own, as a rule's
 * plain yes or no would hide which of them decided.
 */
#include "ProgressFixture.h"
#include "foundation/time/TimeUtil.h"
#include "game/player/AppUserModel.h"
#include "game/player/ConditionsValidator.h"
#include "game/player/UserSkillManager.h"
#include "game/player/skill/USConfig.h"
#include "game/session/Context.h"
#include "game/session/ServerClock.h"
#include "game/shell/storage/ApplicationDataManager.h"

namespace skyrowan {
namespace {

using ConditionsTest = ProgressFixture;
using SkillTest = ProgressFixture;

// Using-declarations in a struct are public, so the tests can call these helpers whatever narrower
// access ConditionsValidator gives them.
struct OpenValidator : ConditionsValidator {
    using ConditionsValidator::compare;
    using ConditionsValidator::getDaysAfterDate;
    using ConditionsValidator::isEmpty;
    using ConditionsValidator::isPropertyMatch;
};

TEST_F(ConditionsTest, TestsRulesOverThePlayer) {
    Main::userModel()->setLives(5, "test");
    ApplicationDataManager::setLastPaymentDate(TimeUtil::getCurrentTimestampSec() - 2.5 * 86400);
    winUpTo(2);
    // With 5 lives the text "5" counts as equal, yet a bare 7 passes too: without an operator the
    // number demands nothing. A bare 3 under "nin" likewise excludes nothing, although "in": [3]
    // holds beside it.
    for (const char* rule :
         {"{}", R"({"life": {"e": "5", "ge": 5, "l": 6, "ne": 4}})", R"({"life": 7})", R"({"lul": {"in": "1, 3,9"}})",
          R"({"lul": {"in": [3], "nin": 3}})", R"({"coin": "nem"})", R"({"ph1": "em", "ph": "em"})",
          R"({"dlp": {"e": 2}, "pd1": {"l": 0}, "bns": {"e": -1}})", R"({"payDateGap": {"g": 30}})"}) {
        EXPECT_TRUE(ConditionsValidator::isValid(Json::parse(rule))) << rule;
    }
    // Every operator given has to hold: 5 passes "ge" 5 but fails "g" 5. The text "9" has no order
    // against the number 5, so even "ne" fails.
    for (const char* rule : {"null", R"({"luck": 1})", R"({"life": null})", R"({"life": [5]})",
                             R"({"life": {"is": 5}})", R"({"life": {"l": "9"}})", R"({"life": {"ne": "9"}})",
                             R"({"life": {"ge": 5, "g": 5}})", R"({"lul": {"in": "1,2"}})", R"({"ph1": "nem"})"}) {
        EXPECT_FALSE(ConditionsValidator::isValid(Json::parse(rule))) << rule;
    }
    EXPECT_EQ(ConditionsValidator::getValidConditionIndex(Json::parse(R"([{"luck": 1}, {}, {}])")), 1);
    EXPECT_EQ(ConditionsValidator::getValidConditionIndex(nullptr), -1);
}

TEST_F(ConditionsTest, DaysAreWholeAndNoneBeforeTheFirstThousandSeconds) {
    const double now = context().get<ServerClock>().seconds();
    // Days are cut towards zero, so 2.9 days ago gives 2 and 1.5 days ahead gives -1, not -2. The
    // same -1 also stands for a missing or very early date.
    const std::pair<double, int> cases[] = {
        {now - 2.9 * 86400, 2}, {now + 0.5 * 86400, 0}, {now + 1.5 * 86400, -1}, {1000, -1}, {0, -1},
        {NOT_A_NUMBER, -1},
    };
    for (const auto& [timestamp, days] : cases) {
        EXPECT_EQ(OpenValidator::getDaysAfterDate(timestamp), days) << timestamp - now;
    }
}

TEST_F(ConditionsTest, EmptinessAndOrderFollowTheKindsOfValue) {
    for (const char* empty :
         {"null", R"("")", R"("0000-00-00T00:00:00.000Z")", R"("1970-00-01T08:00:00")", "true", "{}", "[]"}) {
        EXPECT_TRUE(OpenValidator::isEmpty(Json::parse(empty))) << empty;
    }
    for (const char* filled : {"0", R"("1970-01-01T08:00:00")", "[0]", R"({"a": null})"}) {
        EXPECT_FALSE(OpenValidator::isEmpty(Json::parse(filled))) << filled;
    }
    EXPECT_TRUE(OpenValidator::isEmpty(NOT_A_NUMBER));
    EXPECT_EQ(OpenValidator::compare("100", 100), std::partial_ordering::equivalent);
    EXPECT_EQ(OpenValidator::compare(true, 1), std::partial_ordering::equivalent);
    EXPECT_EQ(OpenValidator::compare(Json::parse("[1,2]"), "1,2"), std::partial_ordering::equivalent);
    // The language's own <=> calls NaN unordered; here it is equivalent to 7.
    EXPECT_EQ(OpenValidator::compare(NOT_A_NUMBER, 7), std::partial_ordering::equivalent);
    EXPECT_EQ(OpenValidator::compare("Zebra", "apple"), std::partial_ordering::less);
    EXPECT_EQ(OpenValidator::compare(150, "100"), std::partial_ordering::unordered);
    EXPECT_EQ(OpenValidator::compare(Json::parse("{}"), Json::parse("{}")), std::partial_ordering::unordered);
}

TEST_F(ConditionsTest, EveryNamedEntryOfAMapMustMatch) {
    const auto matches = [](const char* wanted) {
        return OpenValidator::isPropertyMatch(Json::parse(R"({"a": 1, "b": 2})"), "ino", Json::parse(wanted));
    };
    EXPECT_TRUE(matches(R"({"a": {"e": 1}, "b": {"ge": 2}})"));
    // An empty map of wishes matches nothing here, while isValid accepts {} as a whole rule.
    for (const char* wanted : {R"({"a": {"g": 1}, "b": {"ge": 2}})", R"({"c": {"em": 0}})", R"({"a": {}})", "{}"}) {
        EXPECT_FALSE(matches(wanted)) << wanted;
    }
}

TEST_F(SkillTest, NamesAGroupByThePlayedMarkerLevelsOncePastTheControlLevel) {
    const std::string tries =
        R"([{"tt": "try", "tv": [{"ct": "gte", "cv": 2, "m": 1}, {"ct": "eq", "cv": 1, "m": 3}]}])";
    addSettings(fmt::format(R"({{"sg": {{"c": 3, "gs": [{{"n": "any", "r": "0,1"}}, {{"n": "fair", "r": "0.7, 0.6"}}],
        "realms": [{{"r": "Lobby", "l": [{{"id": "1", "t": {0}}}, {{"id": 2, "t": {0}}}, {{"id": 6, "t": {0}}}]}}]}}}})",
                            tries));
    UserSkillManager::onPlayLevel(1, Realms::REGULAR);
    UserSkillManager::onLevelWin(1, Realms::REGULAR, "");
    // Level 1 is already won, so its replay adds no try and it keeps 3 marks for one; level 2 gets
    // 1 mark for two. That is 4 of 6, about 0.67, which lies between 0.6 and 0.7. Level 6,
    // unplayed, does not count.
    for (const int level : {1, 2, 2}) {
        UserSkillManager::onPlayLevel(level, Realms::REGULAR);
    }
    winUpTo(2);
    EXPECT_EQ(UserSkillManager::getUserSkillGroup(Realms::REGULAR), std::nullopt);
    winUpTo(3);
    EXPECT_EQ(UserSkillManager::getUserSkillGroup(Realms::REGULAR), "fair") << "4 of 6 marks";
    EXPECT_FALSE(USConfigWrapper(Json::parse(R"({"r": []})")).isReady());
}

} // namespace

} // namespace skyrowan
