/*
 * Drives a launched level through its life cycle: starting and leaving it, lighting stars, showing
 * the win message, sending sparks at the field, and running helpers, the heroine and chip views.
 * The tests share the global context, config and user model, so they act by changing that state or
 * sending bus events, then let the clock run and look at the screen, the field or a counter. The
 * launch must reach the player's turn before a test begins, because the tests use the field
 * straight away. The last test runs its own game to watch the background atlases across episodes.
 */
#include "engine/core/Json.h"
#include "engine/time/Chance.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/board/ScoresManager.h"
#include "game/field/chips/view/ChipAnimation.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/level/personages/GamePersonageMobile.h"
#include "game/level/screen/FlyingObject.h"
#include "game/level/screen/GameStateView.h"
#include "game/level/screen/win/LevelWinInGameCustomAnimation.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/goals/flow/BonusChipManager.h"
#include "game/rules/helpers/GameHelperActions.h"
#include "game/rules/helpers/GameHelperAnimationsConfig.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "playtest/driver/PackagedEpisodes.h"
#include "support/Harness.h"
#include "support/TestConfigs.h"

#include <fmt/format.h>

namespace skyrowan {
namespace {

/// The real game, in level 2.
class LevelScreenTest : public HarnessTest {
protected:
    // Nothing is booted by the base, since the launch brings up the game itself. Waiting for the
    // turn ensures that `context().level().field` is there and playable in the test bodies.
    LevelScreenTest() : HarnessTest({.boot = Boot::Nothing}) {
        launchIntoLevel(2);
        awaitTurn();
    }

    // Switches the root straight to the game state with the level's record, without passing
    // through the map. A game already running is replaced, which the tests use to see what becomes
    // of its field.
    static void startInPlace(int levelId) {
        MobileRoot::instance().startState("game", Value::list({LevelHelper::getLevelById(levelId)}));
    }

    /// Hands the win to the screen alone, with the message's entry replaced.
    void presentWin(std::string_view entry) {
        // Writing through this local value must change the shared config, and must happen before
        // `showWinAnimation`, so that the screen meets the replaced entry.
        const Value animations = Config::instance().getConfigById(Config::ANIMATION_CONFIG);
        animations.set(GameStateView::LEVEL_WIN_INGAME_ANIMATION_DEFAULT, Json::parse(entry));
        find<GameStateView>()->showWinAnimation(callback([this] { ++presented; }));
    }

    int presented = 0;
};

TEST_F(LevelScreenTest, EachStartTakesALifeAndBuildsOneFieldOnTheScreen) {
    // Held by a Ref so that the old field can still be asked about its stage after the next start
    // has replaced it.
    const Ref<FieldMobile> first = context().level().field;
    EXPECT_EQ(Main::userModel()->lives(), 4);
    // The union of the cells at the two ends, (0, 4) and (8, 4), spans the field, so the check
    // fails if either end leaves the 540 by 960 screen.
    EXPECT_TRUE(Rectangle(0, 0, 540, 960).contains(first->getCellBounds(0, 4)->united(*first->getCellBounds(8, 4))));

    startInPlace(3);
    EXPECT_EQ(Main::userModel()->lives(), 3);
    EXPECT_EQ(context().flags().currentLevel->id(), 3);
    EXPECT_FALSE(first->stage());
    EXPECT_TRUE(context().level().field->stage());

    // Leaving for the map must clear the field from the context, so the start that follows cannot
    // pass by finding the old one.
    MobileRoot::instance().endGame();
    await("the map", [] { return MobileRoot::instance().getCurrentStateView()->stage() != nullptr; });
    EXPECT_FALSE(context().level().field);
    startInPlace(2);
    await("the field", [] { return context().level().field != nullptr; });
    EXPECT_TRUE(context().level().field->stage());
}

TEST_F(LevelScreenTest, AStarLightsOnlyAboveItsThresholdAndOnceForAJump) {
    int stars = 0;
    context().bus().addEventListener(GameEvents::COLLECT_STAR, callback([&stars] { ++stars; }));
    const std::vector<int> thresholds = context().flags().currentLevel->scores();
    // Reaching a threshold exactly gives nothing; one point more gives the star, and a further
    // point does not repeat it. The jump from the first threshold past the third crosses two
    // thresholds but sends one event, so the count ends at 2.
    for (const auto& [score, expected] :
         {std::pair{thresholds[0], 0}, {thresholds[0] + 1, 1}, {thresholds[0] + 2, 1}, {thresholds[2] + 1, 2}}) {
        ScoresManager::setCurrent(score);
        EXPECT_EQ(stars, expected) << score;
    }
    // The listener refers to the local counter, so it has to go before the test returns.
    context().bus().removeEventListeners(GameEvents::COLLECT_STAR);
}

// The game's random source decides the field's chips, so the item that the heroine throws for each star must come
// from elsewhere: otherwise a level's thresholds, which only count its stars, would change the chips it meets.
TEST_F(LevelScreenTest, AStarDrawsItsItemWithoutANumberOfTheGamesRandomSource) {
    int stars = 0;
    context().bus().addEventListener(GameEvents::COLLECT_STAR, callback([&stars] { ++stars; }));
    FlyingObject::initTextures();
    // Read after the textures are set up, so that only the draws made while stars light are
    // compared.
    const std::uint64_t before = Chance::draws();
    // Going just above each threshold in turn crosses them one at a time, so all three stars send
    // their event, unlike a single jump.
    for (const int threshold : context().flags().currentLevel->scores()) {
        ScoresManager::setCurrent(threshold + 1);
    }
    EXPECT_EQ(Chance::draws(), before);
    EXPECT_EQ(stars, 3);
    // Shows that an item was really chosen; otherwise an unchanged draw count could merely mean
    // that nothing was thrown.
    EXPECT_FALSE(FlyingObject::currentSkin().empty());
    context().bus().removeEventListeners(GameEvents::COLLECT_STAR);
}

TEST_F(LevelScreenTest, TheMessageWaitsForTheMovesToBeSpent) {
    // With a limit of 3, the message stays away at 4 moves and is let in as the moves fall to the
    // limit and below. It lasts 1 s: still there after 0.9 s, gone after 1.1 s, with one
    // completion although the moves changed twice.
    presentWin(R"({"duration": 1, "minUserMovesForShow": 3})");
    Main::userModel()->setMoves(4);
    EXPECT_FALSE(find<LevelWinInGameCustomAnimation>());
    Main::userModel()->setMoves(3);
    Main::userModel()->setMoves(2);
    wait(0.9);
    EXPECT_TRUE(find<LevelWinInGameCustomAnimation>());
    EXPECT_EQ(presented, 0);
    wait(0.2);
    EXPECT_FALSE(find<LevelWinInGameCustomAnimation>());
    EXPECT_EQ(presented, 1);
}

TEST_F(LevelScreenTest, TheMessageCompletesWithTheCallbackHeldWhenItPlayed) {
    Config::instance().getConfigById(Config::ANIMATION_CONFIG).set("heldMessage", Json::parse(R"({"duration": 1})"));
    const auto message = make<LevelWinInGameCustomAnimation>("heldMessage");
    int first = 0;
    int later = 0;
    message->setOnComplete(callback([&first] { ++first; }));
    message->play();
    // Replaced while the message is playing: the running play keeps the callback it started with,
    // so only `first` is counted.
    message->setOnComplete(callback([&later] { ++later; }));
    wait(1.1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(later, 0);
}

TEST_F(LevelScreenTest, AWinEndsOnATimedLevelWithMovesLeftAndWithoutADuration) {
    // The entry is empty, so neither a duration nor a number of moves can hold up the completion,
    // which must come within two frames.
    context().flags().currentLevel->setType(8);
    presentWin("{}");
    step(2);
    EXPECT_EQ(presented, 1);
}

TEST_F(LevelScreenTest, ASparkFiresTheBallThatItLandsOnAndALostOneGoesWithItsField) {
    const auto sendTo = [](GridPoint cell) {
        BonusChipManager::createCandy(1, context().level().field->cells[cell], ChipTypes::COMB_4X_HORIZONTAL, true);
    };
    // Keeping a Ref to the old ball means its address cannot be reused, so the later comparison
    // really tells a new ball from the old one.
    const Ref<BallMobile> target = context().level().field->balls[{4, 4}];
    sendTo({4, 4});
    // The score is credited when the spark is sent, before it lands.
    EXPECT_EQ(ScoresManager::current(), 500);
    EXPECT_TRUE(waitUntil([] { return BonusChipManager::activeCandies() == 0; }, 1));
    EXPECT_NE(context().level().field->balls[(GridPoint{4, 4})], target);

    sendTo({2, 2});
    // Restarting while the spark is in the air must drop it from the count at once. The wait below
    // then runs past the moment when it would have landed, so that a leftover landing would act on
    // the new field here.
    startInPlace(2);
    EXPECT_EQ(BonusChipManager::activeCandies(), 0);
    wait(2);
}

TEST_F(LevelScreenTest, ASparkLandsOnceTheBurstReadInItsViewsSettingsIsOver) {
    ConfigEntries views(Config::POPUPS_CONFIG);
    // Writes a view entry whose `blow` element is the given one and returns the burst length read
    // back from it. The doubled braces are literal ones for fmt; the single pairs take the element
    // and nothing else.
    const auto burstOf = [&views](std::string_view name, std::string_view blow) {
        views.set(std::string(name), Json::parse(fmt::format(R"({{"width": 0.1, "height": 0.1,
            "elements": {{"move": {{"type": "particle", "bounds": "0,0,0.1,0.1", "pex": "boosterTrail",
                "texture": "fxSpark"}}, "blow": {}}}}})",
                                                             blow)));
        return SpendMovesView::burstSeconds(name);
    };
    // A particle taken from a scene gives -1, which is distinct from no value: that stands for a
    // `blow` that is no particle, or for a missing entry.
    EXPECT_EQ(burstOf("SparkOfScene", R"({"type": "particle", "bounds": "0,0,0.1,0.1", "scenePex": "fxScene"})"), -1);
    EXPECT_EQ(burstOf("SparkOfImage", R"({"type": "image", "bounds": "0,0,0.1,0.1"})"), std::nullopt);
    EXPECT_EQ(SpendMovesView::burstSeconds("NoSuchSpark"), std::nullopt);
    // An assertion rather than an expectation, because the timing below rests on this half second.
    ASSERT_EQ(burstOf("SpendMovesView", R"({"type": "particle", "bounds": "0,0,0.1,0.1", "pex": "boosterTrail",
        "texture": "fxSpark", "duration": 0.5})"),
              0.5);

    // The flight takes 0.4 s, and the burst half a second more on the field's clock.
    BonusChipManager::createCandy(1, context().level().field->cells[{4, 4}], ChipTypes::COMB_4X_HORIZONTAL, true);
    // Landing is due at 0.4 + 0.5 = 0.9 s. The spark is still counted at 0.8 s and must be gone by
    // 1.0 s.
    wait(0.8);
    EXPECT_EQ(BonusChipManager::activeCandies(), 1);
    EXPECT_TRUE(waitUntil([] { return BonusChipManager::activeCandies() == 0; }, 0.2));
}

TEST_F(LevelScreenTest, ACollectingHelperTakesItsSamplesASecondAfterItsActionStartsAndNotOnceItHasGone) {
    // The green dragon collects two of what the level's weights ask for, here plain balls of the first colour.
    const Value block = Json::parse(R"({"id": "6", "hTP": {"b1": "100"}})");
    const Ref<GameHelperAnimationsConfig>& animations = GameHelperActions::animationsConfig();
    // The delay may be absent from the settings, in which case one second is assumed, so the
    // expected times follow the shipped config.
    const double startsAfter = animations && animations->callActionDelay ? *animations->callActionDelay : 1;
    FieldMobile& field = *context().level().field;
    std::vector<double> finished;
    Scope scope;
    scope.listen(context().bus(), GameEvents::HELPER_ACTION_FINISH,
                 callback([&] { finished.push_back(field.timeline().now()); }));
    for (const bool goesFirst : {false, true}) {
        SCOPED_TRACE(goesFirst ? "the helper goes before it collects" : "it collects");
        finished.clear();
        const auto helper = make<GameHelperActions>(block);
        // Taken from the field's timeline, the same clock that the listener notes, so the
        // difference is not affected by the harness's own time.
        const double asked = field.timeline().now();
        context().bus().dispatch(GameEvents::HELPER_ACTION, Value::map({{"id", 6}}));
        ASSERT_TRUE(GameHelperActions::ready());
        if (goesFirst) {
            // Stops between the action's start and its collection. With a delay of 1 s, the helper
            // goes at 1.5 s, and the further second reaches 2.5 s, past the 2 s at which it would
            // have collected.
            ASSERT_TRUE(waitUntil([&] { return field.timeline().now() >= asked + startsAfter + 0.5; }));
            helper->destroy();
            wait(1);
            EXPECT_TRUE(finished.empty()) << "nothing is collected for a helper that has gone";
        } else {
            ASSERT_TRUE(waitUntil([&] { return !finished.empty(); }, startsAfter + 2));
            // The collection is due one second after the action starts; one frame of 1/60 s is
            // allowed for the step on which it falls.
            EXPECT_NEAR(finished.front() - asked, startsAfter + 1, 1.0 / 60);
            EXPECT_FALSE(GameHelperActions::ready());
            // Destroyed before the next round, so that the following helper alone answers the
            // event with id 6.
            helper->destroy();
        }
    }
}

TEST_F(LevelScreenTest, TheHeroineDropsHerCandyBeforeSheEndsAndOnlyForTheLatestStar) {
    const auto heroine = make<GamePersonageMobile>();
    heroine->init();
    await("her skeleton", [&] { return heroine->isViewReady(); });
    std::string heard;
    const auto note = [&heard](char letter) { return callback([&heard, letter] { heard += letter; }); };
    heroine->starCollected(note('a'), note('b'));
    // The second star comes before the first one's candy has dropped, so both callbacks of the
    // first are discarded. What is heard is `c` for the drop and then `d` for the end.
    heroine->starCollected(note('c'), note('d'));
    wait(5);
    EXPECT_EQ(heard, "cd");
    heroine->release();
}

TEST_F(LevelScreenTest, AChipViewReplacesThePictureAndPlaysItsStatesBlow) {
    Config::instance().getConfigById(Config::ANIMATION_CONFIG).set("DollAnimation", Json::parse(R"({
        "skeletonName": "heroine", "atlasName": "heroine", "states": [{"animIdle": "idle"}, {"animIdle": "talk", "animBlow": "wave"}]})"));
    const Ref<BallMobile> chip = context().level().field->balls[{4, 4}];
    // The name is completed to the settings key: "Doll" finds the "DollAnimation" entry set above.
    const auto doll = make<ChipAnimation>("Doll");
    doll->initialize(chip, 1);
    await("its skeleton", [&] { return doll->isViewReady(); });
    EXPECT_EQ(chip->sprite().get(), doll->view());

    int blows = 0;
    doll->doBlowAction(callback([&blows] { ++blows; }));
    EXPECT_EQ(blows, 1) << "state 1 has nothing to play";
    // States count from one, and an index beyond the list falls to the last: 5 takes the second of
    // the two, which has a blow. Once `wave` has played, the view settles into that state's idle,
    // `talk`.
    doll->setAnimIndex(5);
    doll->doBlowAction(callback([&blows] { ++blows; }));
    EXPECT_TRUE(doll->isBlowAnimationPlaying());
    wait(5);
    EXPECT_EQ(blows, 2);
    EXPECT_EQ(doll->animation()->currentAnimationName(), "talk");
    doll->release();
}

// A long session played the levels of one episode after another and kept the background of every one of them.
TEST(LevelBackgroundTest, ALevelOfAnotherEpisodeLetsGoOfTheBackgroundThatTheLastOneLoaded) {
    Harness game({.boot = Boot::Nothing});
    const PackagedEpisodes episodes(game.host().options());
    int later = 2;
    // Finds the first level after 2 that belongs to another episode, so the test does not depend
    // on how many levels an episode has.
    while (episodes.episodeOf(later) == episodes.episodeOf(2)) {
        ++later;
    }
    const auto background = [&episodes](int level) {
        return DisplayManager::getTextureAtlas(fmt::format("jpg-episodeBackgroundLow{}", episodes.episodeOf(level)));
    };
    game.launchIntoLevel(2);
    game.await("the first episode's background", [&] { return background(2) != nullptr; });
    game.enterLevel(later);
    game.await("the next episode's background", [&] { return background(later) != nullptr; });
    EXPECT_EQ(background(2), nullptr);
    // A level of the same episode finds it still there.
    const Ref<TextureAtlas> kept = background(later);
    game.enterLevel(later + 1);
    // Guards the premise: if the episode had only one level, the comparison below would say
    // nothing about reuse.
    ASSERT_EQ(episodes.episodeOf(later + 1), episodes.episodeOf(later));
    EXPECT_EQ(background(later + 1), kept);
}

} // namespace
} // namespace skyrowan
