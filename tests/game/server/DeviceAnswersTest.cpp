/*
 * Checks what the device answers by itself when there is no server: a call on Server normally
 * reaches its callback before it returns, with the outcome already booked in the player's save.
 * The tests therefore read the answers and the save straight after the call, without waiting. A
 * play is opened by playGame and closed by endGame or endLevel, and while one is open another
 * cannot start. The last tests turn to the game in the background, the online state and the
 * support link.
 */
#include "engine/core/Json.h"
#include "engine/host/Http.h"
#include "engine/services/Services.h"
#include "engine/services/local/LocalNetworkState.h"
#include "foundation/config/MainConfig.h"
#include "game/player/AppUserModel.h"
#include "game/player/PendingScores.h"
#include "game/player/PlayerIdentity.h"
#include "game/player/contracts/DailyBonusContract.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/server/Server.h"
#include "game/server/ServerFixture.h"
#include "game/server/SupportUtil.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

namespace skyrowan {
namespace {

class DeviceAnswersTest : public SaveFixture {
protected:
    DeviceAnswersTest() { prepareConnectedGame(); }

    Answers answers;
};

TEST_F(DeviceAnswersTest, WithoutAServerTheDeviceAnswersAtOnceAndTakesTheScoresAsAServerWould) {
    context().get<Server>().startGame(answers.add());
    ASSERT_EQ(answers.all.size(), 1u);
    // The answer holds the very object that is the save, not a copy of it.
    EXPECT_EQ(answers.all[0].toObject(), save().get());
    EXPECT_TRUE(TransportManager::isOnline());
    EXPECT_TRUE(context().get<Server>().isRealHistoryAccepted());

    Main::userModel()->setLives(3, "test");
    playLevel(1, 250, answers.add());
    playLevel(1, 150, answers.add());
    playLevel(2, 100, answers.add());
    EXPECT_EQ(answers.all.size(), 4u);
    // The later 150 does not lower the 250 of level 1. The 100 on level 2 leaves 0/0, the same
    // entry that level 2 has when only level 1 has been ended.
    EXPECT_EQ(historyOf(), "1:250/2 2:0/0");
    EXPECT_THAT(context().get<PendingScores>().getScoresToSync(), IsJson("{}"));
    EXPECT_FALSE(context().get<PlayerIdentity>().isSynchronized());
    EXPECT_EQ(host().http().requestCount(), 0);
}

TEST_F(DeviceAnswersTest, EachPlayHasOneEndAndARefusedPlayBlocksNothing) {
    context().get<Server>().endGame(answers.add(), 0, "");
    context().get<Server>().playGame(answers.add(), 99, {}, "Lobby");
    context().get<Server>().playBonusGame(answers.add(), 1000);
    // Of the three calls two are answered, and none leaves a play open, so level 1 can start
    // below.
    EXPECT_EQ(answers.all.size(), 2u);
    EXPECT_FALSE(context().get<Server>().getIsGameStarted());

    bool wasStartedInCallback = false;
    // The play counts as started before its callback runs. The second playGame then meets an open
    // play and is not answered, so the number of answers stays at two.
    context().get<Server>().playGame(
        callback([&] { wasStartedInCallback = context().get<Server>().getIsGameStarted(); }), 1, {}, "Lobby");
    context().get<Server>().playGame(answers.add(), 1, {}, "Lobby");
    EXPECT_TRUE(wasStartedInCallback);
    EXPECT_EQ(answers.all.size(), 2u);
}

TEST_F(DeviceAnswersTest, TheEndOfALevelIsToldOnTheBusOnceAnsweredAndARealmThatIsOverSendsNothing) {
    context().bus().addEventListener(Server::END_ANSWERED,
                                     callback([this](const Value& answer) { answers.all.push_back(answer); }));
    context().get<Server>().startGame({});
    context().get<Server>().playGame({}, 1, {}, "Lobby");
    // endLevel is given a score but no level, so the current level has to be set before it is
    // called.
    context().flags().currentLevel = LevelHelper::getLevelById(1);
    context().get<Server>().endLevel({250, "Lobby", "", false});
    ASSERT_EQ(answers.all.size(), 1u) << "the device answers before the call returns";
    EXPECT_EQ(answers.all[0].toObject(), save().get());
    EXPECT_EQ(historyOf(), "1:250/2 2:0/0");
    EXPECT_FALSE(context().get<Server>().getIsGameStarted());

    context().get<Server>().playGame({}, 2, {}, "Lobby");
    context().flags().currentLevel = LevelHelper::getLevelById(2);
    // With true as the last field the listener is still told, but with null: the 300 is not booked
    // and the play stays open.
    context().get<Server>().endLevel({300, "EE1", "", true});
    ASSERT_EQ(answers.all.size(), 2u);
    EXPECT_TRUE(answers.all[1].isNull());
    EXPECT_EQ(historyOf(), "1:250/2 2:0/0") << "nothing was booked";
    EXPECT_TRUE(context().get<Server>().getIsGameStarted()) << "nor ended";
    // The listener captures this fixture, so it has to leave the bus before the fixture goes.
    context().bus().removeEventListeners(Server::END_ANSWERED);
}

TEST_F(DeviceAnswersTest, APlaySpendsOneUnitOfEachBoosterAndThePriceOfAnEasing) {
    given(R"({"game": {"currency": 100}, "items": [{"id": 5, "value": 3}, {"id": 6, "value": 1}]})");
    // This play is refused and must cost nothing; otherwise the price of 30 and a unit of booster
    // 5 would be gone twice.
    context().get<Server>().playGame({}, 99, {5, 6}, "Lobby", Value::map({{"feedType", 30}}));
    // Booster 5 is listed twice but loses one unit, 3 to 2. Booster 6 falls from 1 to 0 and its
    // entry is removed, and 7, which the player does not own, is passed over. The easing takes 30
    // of the 100 coins.
    context().get<Server>().playGame({}, 1, {5, 5, 6, 7}, "Lobby", Value::map({{"feedType", 30}}));
    EXPECT_EQ(stored()["game"]["currency"], 70);
    ASSERT_EQ(stored()["items"].size(), 1u);
    EXPECT_EQ(stored()["items"][0]["value"], 2);
}

TEST_F(DeviceAnswersTest, APurchaseOfNothingKnownFailsAndCostsNothing) {
    given(R"({"game": {"currency": 100}})");
    context().get<Server>().buyItems(answers.add(), 4242);
    ASSERT_EQ(answers.all.size(), 1u);
    EXPECT_FALSE(answers.lastSucceeded());
    EXPECT_EQ(save()->game->currency, 100);
}

TEST_F(DeviceAnswersTest, TheDailySpinIsUsedUpOnlyByADrawThatFindsAPrize) {
    // Reading the last answer right after the call works because the device answers at once.
    const auto spin = [this] {
        context().get<Server>().useDailyBonus("daily", answers.add());
        return answers.all.back().toObject<DailyBonusResponseContract>();
    };
    // The configured prize has no range, so nothing can be drawn.
    EXPECT_EQ(spin()->error, "Error");
    // The failed draw has not used up the free spin, so the draws below can still have it.
    EXPECT_EQ(save()->dailyBonus->freeSpins(), 1);

    // Now the prize has a range, and as the only reward it is the one drawn, which makes the
    // result certain: bonus 7 and 10 coins.
    context().one<DailyBonusHelper>().update(make<DailyBonusContract>(Json::parse(
        R"({"rewards": [{"bonus": "7", "name": "124", "type": "coins", "count": 10, "chanceF": "0,100"}]})")));
    const double coins = save()->game->currency;
    const auto first = spin();
    EXPECT_TRUE(first->daily_bonus);
    EXPECT_EQ(first->bonus, 7);
    EXPECT_EQ(save()->game->currency, coins + 10);
    EXPECT_FALSE(spin()->daily_bonus);
    EXPECT_EQ(save()->dailyBonus->freeSpins(), 0);
}

TEST_F(DeviceAnswersTest, AnAnswerWaitsWhileTheGameIsInTheBackground) {
    minimise();
    context().get<Server>().getItems(answers.add());
    EXPECT_TRUE(answers.all.empty());
    // The answer was held back and not dropped: coming back to the foreground delivers it without
    // a second call.
    restore();
    EXPECT_TRUE(answers.lastSucceeded());
}

TEST_F(DeviceAnswersTest, OnlineNeedsBothAnInterfaceAndAnAnswer) {
    auto& network = *as<LocalNetworkState>(&Services::get<NetworkState>());
    // The two conditions are switched off one at a time with the other left on, so each is shown
    // to be enough to make the game offline.
    network.setReachable(false);
    EXPECT_FALSE(TransportManager::isOnline());
    network.setReachable(true);
    network.setConnected(false);
    EXPECT_FALSE(TransportManager::isOnline());
    network.setConnected(true);
    EXPECT_TRUE(TransportManager::isOnline());
}

TEST_F(DeviceAnswersTest, TheSupportLinkLeavesOutWhatIsNotKnown) {
    MainConfig::configs().set("supportUrl", "https://help.example/form");
    SupportUtil::callSupport();
    EXPECT_THAT(
        host().openedUrls(),
        testing::ElementsAre(testing::StartsWith(
            "https://help.example/form?ref=skyrowan-fr-mobile&clientPlatform=android&coins=0&level=1&realm=Lobby")));
}

} // namespace
} // namespace skyrowan
