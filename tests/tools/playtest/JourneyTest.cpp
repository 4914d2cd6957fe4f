#include "game/level/PlainLevel.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopMobile.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/Traveller.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/PackagedEpisodes.h"
#include "playtest/driver/PlainLevel.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"
#include "support/Journeys.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>
#include <vector>

namespace skyrowan {
namespace {

using testing::ContainsRegex;

TEST(JourneyTest, ANewPlayerGetsFromTheFirstLevelOverTheMapToTheSecond) {
    EXPECT_THAT(play({"journey", "--to-level", "2"}), ContainsRegex("level 1  outcome won.*level 2  outcome won"));
}

TEST(JourneyTest, ASpenderPlaysTheJigsawWithoutWaitingForAFieldThatItHasNot) {
    // Level 19 is a jigsaw: a spender waited there a minute for the first turn of a field of chips, to offer a
    // booster in a slot, and the wait ended in a stall.
    const Value last = lastOf(play({"journey", "--to-level", "19", "--spend", "--skip-tutorial", "--json"}));
    EXPECT_EQ(last["outcome"].toString(), "arrived");
    EXPECT_EQ(last["savedLevel"].toInt(), 20);
}

TEST(JourneyTest, TwoEpisodesWithARelaunchBetweenThemKeepEachBalanceAtWhatWasGainedLessWhatWasSpent) {
    // The relaunch fails the journey unless the map shows the same stars and the heroine at the same marker.
    const Value last = lastOf(play({"journey", "--to-level", "12", "--relaunch-after", "6", "--json"}));
    ASSERT_EQ(last["level"].toInt(), 12);
    // The wheel after level 3 and the quest that ends at level 6 have both paid.
    EXPECT_GT(last["coinsGot"].toNumber(), 0);
    EXPECT_GT(last["softGot"].toNumber(), 0);
    for (const auto& [kept, saved, got, spent] : {std::tuple{"coins", "savedCoins", "coinsGot", "coinsSpent"},
                                                  std::tuple{"shownSoft", "savedSoft", "softGot", "softSpent"}}) {
        EXPECT_EQ(last[kept].toNumber(), last[got].toNumber() - last[spent].toNumber()) << kept;
        EXPECT_EQ(last[saved].toNumber(), last[kept].toNumber()) << saved;
    }
}

TEST(JourneyTest, AJourneyFromALaterLevelGoesOnFromASaveThatTheGameWroteThere) {
    const std::string printed = play({"journey", "--from-level", "100", "--to-level", "101", "--json"});
    std::istringstream lines(printed);
    std::vector<int> won;
    std::vector<int> optional;
    Value last;
    for (std::string line; std::getline(lines, line);) {
        last = Json::parse(line);
        if (last["outcome"].toString() == "won") {
            (last.has("optional") ? optional : won)
                .push_back(last[last.has("optional") ? "optional" : "level"].toInt());
        }
    }
    // The optional jigsaw of level 25 is not won in such a save, and the game asks for it first. Its own id is 1, and
    // its row once read "level 1", a level of the map that the journey never played.
    EXPECT_THAT(won, testing::IsSupersetOf({100, 101}));
    EXPECT_THAT(won, testing::Each(testing::Ge(100)));
    EXPECT_THAT(optional, testing::ElementsAre(1));
    ASSERT_EQ(last["outcome"].toString(), "arrived");
    EXPECT_EQ(last["savedLevel"].toInt(), 102);
    EXPECT_EQ(last["shownCoins"].toNumber(), last["coins"].toNumber());
    EXPECT_EQ(last["savedCoins"].toNumber(), last["coins"].toNumber());
}

TEST(JourneyTest, AJourneyThatEndsInsideANodeOfSeveralLevelsStopsAtItsDestination) {
    // Levels 1139 and 1140 share a node, whose win of the first goes straight into the second: the journey played on.
    const std::string printed = play({"journey", "--from-level", "1139", "--to-level", "1139", "--json"});
    std::istringstream lines(printed);
    std::vector<int> played;
    Value last;
    for (std::string line; std::getline(lines, line);) {
        last = Json::parse(line);
        if (last.has("level") && last["outcome"].toString() != "arrived") {
            played.push_back(last["level"].toInt());
        }
    }
    EXPECT_THAT(played, testing::ElementsAre(1139));
    EXPECT_EQ(last["outcome"].toString(), "arrived");
    EXPECT_EQ(last["savedLevel"].toInt(), 1140);
}

TEST(JourneyTest, AJourneyBeyondTheEndOfTheMapIsRefusedBeforeItPlays) {
    std::ostringstream printed;
    EXPECT_NE(runPlaytest(allVerbs(), {"journey", "--to-level", "100000"}, {printed, printed}), 0);
    EXPECT_THAT(printed.str(), testing::HasSubstr("there is no level 100000"));
}

TEST(JourneyTest, AtTheEndOfTheMapARunningRealmThatThePlayerCannotPlayLeavesTheWordToWhatIsToCome) {
    // The additional realm of the schedule's fourth day is played from levels 20 to 22 of the map: at its end it
    // once answered with an alert that asked for level 1 to be won.
    const int last = PackagedEpisodes({}).lastLevel();
    const TemporaryFolder shots;
    play({"journey", "--from-level", std::to_string(last), "--to-level", std::to_string(last), "--realm-day", "3.5",
          "--shots", shots.path().string()});
    std::vector<std::string> shown;
    for (const auto& entry : std::filesystem::directory_iterator(shots.path())) {
        shown.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(shown, testing::Contains(testing::HasSubstr("ComingSoonMobile")));
    EXPECT_THAT(shown, testing::Not(testing::Contains(testing::HasSubstr("ExtraEpisodeAlert"))));
}

TEST(JourneyTest, ASpenderPaysForASpinAndABoosterAfterARelaunchAndEachBalanceIsWhatWasGainedLessWhatWasSpent) {
    expectASpenderToKeepEachBalance({});
}

TEST(JourneyTest, ASpenderTooPoorForTheWheelsSpinAfterARelaunchGoesOnPastTheWheel) {
    // The first journey spends what it gets and uses the day's free spin; the next launch on the same save finds the
    // wheel's button while its coins are below a spin's price, and went round and round between the button and the
    // wheel's close button. Each launch is a process of its own, as a player's are.
    const TemporaryFolder folder;
    const auto journey = [&](const std::string& level, const std::string& seed) {
        return lastOf(playApart({"journey", "--to-level", level, "--spend", "--seed", seed, "--save-dir",
                                 folder.path().string(), "--json"}));
    };
    const Value first = journey("10", "1");
    ASSERT_EQ(first["savedLevel"].toInt(), 11);
    ASSERT_LT(first["savedCoins"].toInt(), 10);
    const Value last = journey("20", "1");
    EXPECT_EQ(last["outcome"].toString(), "arrived");
    EXPECT_EQ(last["savedLevel"].toInt(), 21);
}

/// Each play from the level on, as its line tells how it went.
std::vector<std::string> playsFrom(const std::string& printed, int level) {
    std::vector<std::string> plays;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        const Value told = Json::parse(line);
        const std::string outcome = told["outcome"].toString();
        if (told["level"].toInt() >= level && (outcome == "won" || outcome == "lost")) {
            plays.push_back(Json::write(Value::map({{"level", told["level"]},
                                                    {"outcome", outcome},
                                                    {"lives", told["lives"]},
                                                    {"coins", told["coins"]},
                                                    {"boosters", told["boosters"]}})));
        }
    }
    return plays;
}

TEST(JourneyTest, AJourneyThatGoesOnFromAHandoverPlaysTheSamePlaysAsTheJourneyThatHandedOver) {
    // This seed loses level 26 three times, and a fresh process that took the session's time and chance at its first
    // start alone went apart from it there.
    const TemporaryFolder handovers;
    const std::vector<std::string> journey = {"journey", "--to-level", "30", "--json"};
    std::vector<std::string> handing = journey;
    handing.insert(handing.end(), {"--hand-over-at", "21", "--hand-over-to", handovers.path().string()});
    std::vector<std::string> goingOn = journey;
    goingOn.insert(goingOn.end(), {"--go-on-from", (handovers.path() / "21").string()});

    const std::vector<std::string> handed = playsFrom(playApart(handing), 21);
    EXPECT_THAT(handed, testing::Contains(testing::HasSubstr("\"lost\"")));
    EXPECT_EQ(playsFrom(playApart(goingOn), 21), handed);
}

// Level 1's result opens level 2 over the level screen, so the first walk on the map, and with it the map's step, comes
// after level 2. A step that holds back the start dialog is seen before that dialog: a dialog shown over the map's step
// would end it at once, before the hand or the skip button could be touched.
constexpr auto STEPS_TO_LEVEL_3 = "[0,1,2,4,3,5,11]";

TEST(JourneyTest, EveryStepOnTheWayIsDoneAsTheHandShows) {
    const Value last = lastOf(play({"journey", "--to-level", "3", "--json"}));
    // The map's step ends as the start dialog that its hand leads to opens: it is stored, but tracked neither way.
    EXPECT_EQ(Json::write(last["stepsDone"]), "[0,1,2,4,5,11]");
    EXPECT_EQ(Json::write(last["stepsStored"]), "[0,1,2,3,4,5,11]");
    EXPECT_EQ(Json::write(last["stepsSkipped"]), "[]");
}

TEST(JourneyTest, EveryStepOnTheWayIsSkippedByItsButton) {
    const Value last = lastOf(play({"journey", "--to-level", "3", "--json", "--skip-tutorial"}));
    EXPECT_EQ(Json::write(last["stepsSkipped"]), STEPS_TO_LEVEL_3);
    EXPECT_EQ(Json::write(last["stepsStored"]), "[0,1,2,3,4,5,11]");
    EXPECT_EQ(Json::write(last["stepsDone"]), "[]");
}

TEST(JourneyTest, TheBackKeyLeadsFromTheMapOutOfTheGame) {
    // A harness gives the game a context of its own: a game that was left in the process's context would stay there
    // for the tests after it, whose plays are copies of this process.
    Harness game({.boot = Boot::Game});
    // Past the map's step, whose start dialog shows no close button and so does not go at the back key.
    ASSERT_TRUE(Traveller(game, {1, {}, false}, [](int, Bot::Outcome) {}).travelTo(3));

    // The first press closes the next level's dialog.
    for (int presses = 0; presses < 2; ++presses) {
        game.wait(2);
        game.pressBack();
    }
    game.wait(2);
    const auto yes = game.find("buttonYes");
    ASSERT_TRUE(yes);
    EXPECT_FALSE(game.host().isExiting());
    game.tap(yes->getBounds(nullptr).center());
    game.wait(2);
    EXPECT_TRUE(game.host().isExiting());
}

TEST(JourneyTest, ASpenderOutOfMovesBuysAPlayOnAndPlaysTheLevelOnToItsWin) {
    Harness game({.boot = Boot::Nothing});
    game.launchAtLevel(PLAIN_LEVEL_ID);
    // One move cannot reach the first star; the ten of a play-on can.
    const Value level = plainLevel(PLAIN_LEVEL_ID, 1);
    level.set("s", Value::list({3000, 9e5, 2e6}));
    LevelHelper::addInfoLevel(level, Realms::REGULAR);
    context().get<Ledger>().settle(Ledger::COINS, 100, "test");
    std::vector<std::string> outcomes;
    Traveller traveller(game, {.seed = 1, .spends = true}, [&](int levelId, Bot::Outcome outcome) {
        outcomes.push_back(fmt::format("{} {}", levelId, Bot::nameOf(outcome)));
    });
    ASSERT_TRUE(traveller.travelTo(PLAIN_LEVEL_ID));

    EXPECT_THAT(outcomes, testing::ElementsAre(fmt::format("{} won", PLAIN_LEVEL_ID)));
    std::vector<double> playOns;
    for (const Ledger::Entry& entry : context().get<Ledger>().book()) {
        if (entry.what == "coins" && entry.why == fmt::format("BuyItems {}", ShopMobile::ITEM_EXTRA_MOVES_INGAME)) {
            playOns.push_back(-entry.amount);
        }
    }
    const Ref<ShopItem> playOn = context().get<Shop>().getItemById(ShopMobile::ITEM_EXTRA_MOVES_INGAME, true);
    ASSERT_TRUE(playOn);
    EXPECT_THAT(playOns, testing::ElementsAre(playOn->cost()));
}

TEST(JourneyTest, TheGameBearsAMinuteOfRandomTouches) {
    EXPECT_THAT(play({"monkey", "--minutes", "1"}), ContainsRegex("touches [1-9][0-9]+  faults 0"));
}

TEST(JourneyTest, AMonkeyFromTheLaunchTellsOfTheLevelsThatItFindsItsWayInto) {
    // A new player starts in the first level, and the monkey's moves win or lose it and lead on to others.
    const Value line = lastOf(play({"monkey", "--minutes", "20", "--seed", "3", "--json"}));
    EXPECT_GE(line["levels"].toInt(), 2);
}

} // namespace
} // namespace skyrowan
