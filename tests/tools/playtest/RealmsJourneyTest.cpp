#include "playtest/driver/TemporaryFolder.h"
#include "support/Journeys.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace skyrowan {
namespace {

/// Each realm from the main map's button to its last level and back, with no server: the device answers from the
/// shipped schedule, on the day of the cycle on which the realm runs. Its win pays the coins of its rewards once, when
/// they are collected.
class RealmsJourneyTest : public testing::TestWithParam<const char*> {};

/// A reward list's coins: its entries that are bare numbers.
double coinsOf(const Value& rewards) {
    double coins = 0;
    for (const Value& entry : rewards.items()) {
        coins += entry.isNumber() ? entry.toNumber() : 0;
    }
    return coins;
}

TEST_P(RealmsJourneyTest, ThePlayerGoesThroughTheRealmAndBackWithItsCoins) {
    const Value last = lastOf(play({"realms", "--realm", GetParam(), "--json"}));
    EXPECT_EQ(last["outcome"].toString(), "arrived");
    EXPECT_EQ(last["playedIn"].toString(), "Lobby");
    EXPECT_EQ(last["coins"].toNumber() - last["coinsBefore"].toNumber(), coinsOf(last["rewards"]));
}

TEST_P(RealmsJourneyTest, TheRealmBearsRandomTouches) {
    const Value line = lastOf(play({"monkey", "--minutes", "5", "--realm", GetParam(), "--seed", "3", "--json"}));
    EXPECT_EQ(line["faults"].toInt(), 0);
    EXPECT_GE(line["realmVisits"].toInt(), 1);
}

TEST(RealmsInOneSaveFolderTest, EachRealmGoesFromASaveOfItsOwn) {
    // Both realms kept their save in the folder given, where the second found the first's, at another level, and
    // stalled on the first realm's map.
    const TemporaryFolder saves;
    std::istringstream lines(
        play({"realms", "--realm", "EE1", "--realm", "SE1", "--save-dir", saves.path().string(), "--json"}));
    std::vector<std::string> arrived;
    for (std::string line; std::getline(lines, line);) {
        const Value row = Json::parse(line);
        if (row["outcome"].toString() == "arrived") {
            arrived.push_back(row["realm"].toString());
        }
    }
    EXPECT_THAT(arrived, testing::ElementsAre("EE1", "SE1"));
    EXPECT_TRUE(std::filesystem::exists(saves.path() / "SE1"));
}

// One of each kind: the story is entered from its invite, the background realm plays on the main map.
INSTANTIATE_TEST_SUITE_P(Kinds, RealmsJourneyTest, testing::Values("EE1", "SE1", "EES1", "AES1", "BEES1", "STEES1"));

} // namespace
} // namespace skyrowan
