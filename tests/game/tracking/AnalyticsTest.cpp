/*
 * Plays the game in harnesses that share one temporary save folder, then reads the host's journal
 * to see what each analytics service was told. A test that needs a past first calls `runEarlier`,
 * which plays a run to its end, and then opens its own Harness on the same save. As `told` also
 * returns the entries of those earlier runs, a report that should go out once can be counted
 * across launches. The two tests without the fixture check tagging and dialog decisions on plain
 * tables, with no game started.
 */
#include "game/tracking/TrackingFixture.h"

#include "game/session/Context.h"
#include "game/session/Tracking.h"
#include "game/shell/monitor/MonitorWrapper.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shell/texts/DateText.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/LevelReports.h"
#include "game/tracking/PopupActivity.h"
#include "game/tracking/SessionReports.h"
#include "game/tracking/TrackParams.h"
#include "game/tracking/currency/Currency.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// 24 * 60 * 60 * 1000, the unit in which the tests shift a run's date.
constexpr Milliseconds DAY = 86'400'000;

class AnalyticsTest : public testing::Test {
protected:
    // Nothing is launched by the options themselves, since `boot` does that and clears the faults
    // of the launch. The offset moves the run's date, so DAY stands for a launch one day later.
    DriverOptions options(Milliseconds dateOffset = 0) const {
        DriverOptions chosen{.boot = Boot::Nothing, .dateOffset = dateOffset};
        chosen.host.saveFolder = _save.path();
        return chosen;
    }

    // `play` starts when the launch is over. runApart hands back a Value, and an empty one will do
    // because the results are read from the journal.
    void runEarlier(const std::function<void(Harness&)>& play, Milliseconds dateOffset = 0) {
        Harness::runApart(options(dateOffset), [&](Harness& game) {
            boot(game);
            play(game);
            return Value();
        });
    }

    // Keeps the journal's order and its repeats, so a step sent twice, or again by a second run,
    // shows up in the list.
    static std::vector<std::string> funnelOf(std::string_view service) {
        std::vector<std::string> steps;
        for (const Value& data : told(service, "loadingFunnel")) {
            steps.push_back(data["step"].toString());
        }
        return steps;
    }

private:
    // Belongs to the fixture, so it outlives the harnesses inside a test body, and each test
    // starts with a save of its own.
    TemporaryFolder _save;
};

TEST_F(AnalyticsTest, TheLoadingFunnelGoesOutOnceInOrderAndOnTheFirstLaunchOnly) {
    runEarlier([](Harness&) {
        // The launch has already gone through its loading by now, yet step 1 must still stand
        // first and just once in the list.
        context().get<SessionReports>().loadingFunnel("1_lumenfold");
        context().get<SessionReports>().loadingFunnel("99_last");
    });
    Harness game(options());
    boot(game);
    // A higher number than the last step, sent by the second launch. It must leave no trace, so
    // the list still ends with 99.
    context().get<SessionReports>().loadingFunnel("100_too_late");

    const std::vector<std::string> steps = funnelOf(PROGRESS);
    ASSERT_GE(steps.size(), 3U);
    EXPECT_EQ(steps.front(), "1_lumenfold");
    EXPECT_EQ(steps.back(), "99_last");
    EXPECT_THAT(steps, testing::Contains("6_loader100"));
    // Finds the first pair whose left number is not below its right one, so reaching the end
    // proves that the numbers strictly rise. 6 then 6 would be caught as a repeat, 99 then 1 as a
    // wrong order.
    EXPECT_EQ(std::ranges::adjacent_find(steps, std::greater_equal{}, [](auto& step) { return parseInt(step); }),
              steps.end());
    EXPECT_EQ(funnelOf(EVENTS), steps);
}

TEST_F(AnalyticsTest, ALevelPlayedInTwoRunsIsUniqueOnceAndDatedByTheInstall) {
    runEarlier([](Harness&) { context().get<LevelReports>().playLevel(7, "normal", ""); });
    Harness game(options(DAY));
    boot(game);
    context().get<LevelReports>().playLevel(7, "normal", "");

    for (const char* service : {PROGRESS, EVENTS}) {
        const auto ofLevel = [&](const char* event) {
            // The journal holds both runs, hence two plays of level 7 but one unique play.
            return std::ranges::count(told(service, event), 7, [](const Value& data) { return data["level"].toInt(); });
        };
        EXPECT_EQ(ofLevel("playLevel"), 2) << service;
        EXPECT_EQ(ofLevel("playLevelUnique"), 1) << service;
    }
    const std::string date = told(PROGRESS, "playLevelUnique").back()["date"].toString();
    // The install date is in seconds and the text is made from milliseconds. An install date of 0
    // would still agree on both sides here, which is why the year is checked as well.
    EXPECT_EQ(date, DateText::local(toInt64(ApplicationDataManager::installDate() * 1000)));
    EXPECT_THAT(date, testing::Not(testing::EndsWith("1970")));
}

TEST_F(AnalyticsTest, TheRouterCountsPlayOnsSplitsGoalsAndKeepsPurchasesApart) {
    Harness game(options());
    boot(game);
    context().get<LevelReports>().playLevel(2, "normal", "easy");
    context().get<LevelReports>().playOn(2, "normal", "easy", "noMoves");
    context().get<LevelReports>().exitLevel(2, "easy", 0, "green:3, blue:1, fromExit:1", 0, 0, 0);
    // The one playOn before the exit is counted into it. Of the three parts of the goal text, the
    // two colours become target1 and target2, while fromExit does not become a target3.
    const Value exit = told(EVENTS, "exitLevel").at(0);
    EXPECT_EQ(Json::write(Value::list(
                  {exit["playOns"], exit["target1"], exit["target2"], exit.has("target3"), exit.has("needCollect")})),
              R"([1,"green:3","blue:1",false,false])");

    // Two wins of level 2 give a single levelUp, and it carries level 3.
    context().get<LevelReports>().winLevel(2, "easy", 0, 2, 3);
    context().get<LevelReports>().winLevel(2, "easy", 0, 2, 3);
    ASSERT_THAT(told(PROGRESS, "levelUp"), SizeIs(1));
    EXPECT_EQ(told(PROGRESS, "levelUp")[0]["level"], 3);

    // The spent amount goes in as -30 and is reported as 30. One service gets it as inAppPurchase
    // and not under its own name; the other keeps the name, with just the level and the price.
    context().get<EconomyReports>().successLivesBuy(1, "Lobby", "", "lives", -30, -3);
    EXPECT_EQ(told(PROGRESS, "inAppPurchase").at(0)["price"], 30);
    EXPECT_THAT(told(PROGRESS, "successLivesBuy"), IsEmpty());
    EXPECT_EQ(Json::write(told(EVENTS, "successLivesBuy").at(0)), R"({"level":1,"price":30})");
}

TEST_F(AnalyticsTest, WhatTheLowerFoldersReportIsRecordedWithTheSessionsRecords) {
    Harness game(options());
    boot(game);
    // Called through Tracking and not through one of the report classes, and still it must land in
    // the same journal.
    context().get<Tracking>().unlimLivesEnabled(4);
    ASSERT_THAT(told(EVENTS, "unlimLivesEnabled"), SizeIs(1));
    EXPECT_EQ(told(EVENTS, "unlimLivesEnabled")[0]["level"], 4);
}

TEST_F(AnalyticsTest, ALongSessionAReturnAndEachEarlyDayAreReportedOnce) {
    runEarlier([](Harness& game) {
        // 11 minutes are 660 seconds, so this session passes the limit by two.
        game.wait(662);
        game.minimise();
        game.faults().take();
    });
    // Half a day after the first run is still day 0, so no second af_retention_0 may follow. The
    // next launch comes at 4.1 days: day 4 since the install, and 3.6 days since this run, which
    // is more than three days away.
    runEarlier([](Harness&) {}, DAY / 2);
    Harness game(options(4 * DAY + DAY / 10));
    boot(game);

    std::vector<std::string> events;
    for (const Value& entry : Host::instance().journal().read()) {
        if (entry["event"].toString().starts_with("af_")) {
            events.push_back(entry["event"].toString());
        }
    }
    EXPECT_THAT(events, ElementsAre("af_retention_0", "af_session_duration_11min_more",
                                    "af_active_after_inactivity_3days_more", "af_retention_4"));
}

TEST_F(AnalyticsTest, TheSameErrorReachesTheMonitorOnceInTenSeconds) {
    Harness game({.boot = Boot::Stage});
    // The calls come at about 0, 4.9, 9.8 and 14.7 seconds. The first is sent, the next two fall
    // within its ten seconds, and the fourth is sent again. The call after the loop comes 4.9
    // seconds later but differs in its last argument, so it counts as another error and makes
    // three.
    for (int second = 0; second <= 15; second += 5) {
        context().one<MonitorWrapper>().trackError(7, "again");
        game.wait(4.9);
    }
    context().one<MonitorWrapper>().trackError(7, "again", "from elsewhere");
    EXPECT_THAT(told("monitor", "trackError"), SizeIs(3));
}

TEST(TrackParamsTest, AValueIsTaggedByWhatItIs) {
    // A whole number counts as Int even when held as a double, but 4294967295 does not fit a
    // signed 32-bit integer and becomes Number, as NaN does.
    const std::pair<Value, std::string_view> cases[] = {
        {5.0, "Int"},   {5.5, "Number"},   {4294967295U, "Number"}, {NOT_A_NUMBER, "Number"},
        {"", "String"}, {nullptr, "Null"}, {false, "Boolean"},      {Value::list(), "Array"},
    };
    for (const auto& [value, tag] : cases) {
        EXPECT_EQ(Dict("name", value).typeData(), tag) << value.toString();
    }
}

TEST(PopupActivityTest, ReportsEachDialogsFirstDecisionOnceWhenALevelStarts) {
    std::string report;
    PopupActivity funnel([&](auto dialog, auto action) { report += fmt::format("{}:{} ", dialog, action); }, false);
    // Showing a dialog is no decision, so the shop leaves nothing. Ask keeps its first answer,
    // close, and ignores the later ok; the second ok of the level's start adds nothing either.
    // Mobile is cut off at the end of a name but stays at the front, as in MobileAd.
    const std::pair<const char*, const char*> actions[] = {
        {"ShopMobile", "show"}, {"AskMobile", "close"},     {"AskMobile", "ok"},
        {"MobileAd", "skip"},   {"LevelStartMobile", "ok"}, {"LevelStartMobile", "ok"},
    };
    for (const auto& [dialog, action] : actions) {
        funnel.activity(dialog, action);
    }
    EXPECT_EQ(report, "Ask:close MobileAd:skip LevelStart:ok ");
}

TEST_F(AnalyticsTest, PricesTakeTheShippedSymbolsAndPlaces) {
    Harness game(options());
    boot(game);
    // A negative number of places still prints two digits.
    EXPECT_EQ(Currency().getCurrency(1, -2, "pre", true), "$ 1.00");
    // The second constructor argument divides the amount: 1.98 / 2 = 0.99.
    EXPECT_EQ(Currency("EUR", 2).getCurrency(1.98, 2, "after"), "0.99€");
    // Yen have no decimal places, and the rest is cut off, not rounded: 120.9 gives 120.
    EXPECT_EQ(Currency("JPY", 1).getCurrencyWithAutoDecimalPlaces(120.9), "¥120");
    // One place here, with the half rounded up: 4.25 gives 4.3, where rounding to even would give
    // 4.2.
    EXPECT_EQ(Currency("BRL", 1).getCurrencyWithAutoDecimalPlaces(4.25), "B$4.3");
    // The code itself serves as the symbol, and thousands are not separated.
    EXPECT_EQ(Currency("XYZ", 1).getCurrency(1234.5, 2), "XYZ1234.50");
}

} // namespace
} // namespace skyrowan
