/*
 * Checks which optional levels are offered, won or mandatory at a given progress on the main map,
 * and how the server answers a request to play one. A test launches the game first, since the
 * manager and the server come from its context. It then feeds the manager a history written as
 * JSON entries and reads the outcome back through its getters.
 */
#include "engine/core/Json.h"
#include "game/player/contracts/Answer.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/realms/managers/OptionalLevelsManager.h"
#include "game/records/realms/OptionalLevelsSettingsConfig.h"
#include "game/records/save/OptionalLevelsUserData.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/ui/dialogs/Dialogs.h"
#include "support/Harness.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The shipped settings, with a player whose progress on the main map is given.
class OptionalLevelsTest : public HarnessTest {
protected:
    // Nothing is booted here, because each test launches at a level of its own.
    OptionalLevelsTest() : HarnessTest({.boot = Boot::Nothing}) {}

    void launchAt(int nextLevel) {
        launchAtLevel(nextLevel, 2);
        wait(2);
        context().get<Dialogs>().hideAllDialogs(true);
    }

    static OptionalLevelsManager& manager() { return context().one<OptionalLevelsManager>(); }

    static void setHistory(std::string_view entries) {
        // Doubled braces are the format string's escape for single ones: an empty argument gives
        // {"history": []}, and several entries are passed as one text with commas between them.
        manager().update(Json::parse(fmt::format(R"({{"history": [{}]}})", entries)));
    }

    static std::vector<int> availableIds() {
        std::vector<int> ids;
        for (const auto& level : manager().getAvailableOptionalLevels()) {
            ids.push_back(level->id);
        }
        return ids;
    }
};

TEST_F(OptionalLevelsTest, TheFirstSeriesOpensAtLevelSeventeenAndPlaysFromItsLowestId) {
    launchAt(17);
    EXPECT_TRUE(manager().settings().getLevelsAvailableByLul(16).empty());
    setHistory("");
    const std::vector<int> ids = availableIds();
    // Ids 530 down to 501 make thirty. The list runs from the highest, while play begins at its
    // other end.
    ASSERT_EQ(ids.size(), 30U);
    EXPECT_EQ(ids.front(), 530);
    EXPECT_EQ(ids.back(), 501);
    EXPECT_EQ(manager().getLevelToPlay()->id, 501);
    EXPECT_FALSE(manager().isMandatoryMode());
}

TEST_F(OptionalLevelsTest, OnlyAnEntryWithStarsWinsALevel) {
    launchAt(17);
    struct Case {
        const char* history;
        bool isAvailable;
        bool isCompleted;
    };
    // The second case uses the short keys l, sc and st, which are read just as level, scores and
    // stars are.
    for (const auto& [history, isAvailable, isCompleted] :
         {Case{R"({"level": 505, "scores": 10, "stars": 0})", true, false},
          Case{R"({"l": 505, "sc": 10, "st": 2})", false, true},
          // The list drops the id for the second entry, while the first decides whether it is won.
          Case{R"({"level": 505, "stars": 0}, {"level": 505, "stars": 3})", false, false}}) {
        // An update replaces the history before it: the win in the second case must not carry over
        // to the third, where the level counts as not won.
        setHistory(history);
        EXPECT_EQ(manager().isLevelAvailable(505), isAvailable) << history;
        EXPECT_EQ(manager().isLevelCompleted(505), isCompleted) << history;
    }
    setHistory(R"({"level": 501, "stars": 1}, {"level": 502, "stars": 3})");
    EXPECT_EQ(manager().getCompletedLevelsCount({501, 502, 503}), 2);
    // 503 is the one that counts: 501 and 502 are won, and 1 is not among the levels offered.
    EXPECT_EQ(manager().getAvailableLevelsCount({501, 502, 503, 1}), 1);
    EXPECT_EQ(manager().getLevelToPlay()->id, 503);
}

TEST_F(OptionalLevelsTest, TheFirstOptionalLevelIsMandatoryUntilItIsWon) {
    launchAt(27);
    setHistory("");
    EXPECT_TRUE(manager().isMandatoryMode());
    manager().playOptionalLevel(505);
    wait(1);
    // Any optional start dialog then comes without a way to close it.
    const auto* start = context().get<Dialogs>().currentDialog();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->params()[2], Value(true));
    // Level 1 lies outside the series that starts at 501, yet its stars are enough to end the
    // mandatory mode.
    setHistory(R"({"level": 1, "stars": 3})");
    EXPECT_FALSE(manager().isMandatoryMode());
}

TEST_F(OptionalLevelsTest, APlayOfAnUnknownLevelIsRefusedAndTakesNoLife) {
    launchAt(17);
    // Reads the save again at each call, so the later checks see the current number and not a
    // copy.
    const auto lives = [] { return context().get<GameSave>().startGameContract()->game->lives; };
    const int before = lives();
    Value reply;
    context().get<Server>().playOptionalGame(callback([&reply](const Value& answer) { reply = answer; }), 9999);
    // Read without a wait: the server has to call back before the request returns, or the reply
    // would still be null.
    EXPECT_FALSE(Answer::isSuccess(reply));
    EXPECT_EQ(lives(), before);
    EXPECT_FALSE(context().get<Server>().getIsGameStarted());
    context().get<Server>().playOptionalGame(callback([&reply](const Value& answer) { reply = answer; }), 501);
    EXPECT_TRUE(Answer::isSuccess(reply));
    EXPECT_EQ(lives(), before - 1);
}

} // namespace
} // namespace skyrowan
