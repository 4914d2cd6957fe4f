/*
 * Plays boosters on a real level whose field starts without a match, so that what happens to the
 * chips can be put down to the booster. Most tests follow one path: launch the level, put units in
 * stock, activate a booster, tap a cell and wait until the field is ready for the next turn. The
 * timing tests listen on the game's bus and read the field's animation clock, which lets them
 * bound a delay to one frame. Chosen start boosters are static state outside the level, so they
 * are set before it begins and cleared after each test.
 */
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/render/Texture.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/board/Chip.h"
#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/field/effects/boosters/BoosterAnimationKinds.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rewards/afterWin/LevelDialogChoice.h"
#include "game/rules/boosters/AddMovesBoosters.h"
#include "game/rules/boosters/BoosterAddTimeMobile.h"
#include "game/rules/boosters/BoosterBombSelectableMobile.h"
#include "game/rules/boosters/BoosterDestroyItemMobile.h"
#include "game/rules/boosters/BoosterHighlight.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/Dialogs.h"
#include "support/Harness.h"

#include <functional>

namespace skyrowan {
namespace {

/// A level that no tutorial step is about, so that nothing but the test touches its field.
constexpr int LEVEL = 6;
// The moves of the test's own level; the start boosters' extra moves are counted on top of them.
constexpr int MOVES = 7;
// One cell in from the edge, so a block of three by three around it lies wholly on the field.
constexpr GridPoint AIM = {1, 4};
/// Start boosters that leave a mark each: added moves, a bomb and a wrapped chip.
constexpr int START_BOOSTERS[] = {BoosterAddMovesMobile::ID, 5, 9};
/// The atlas of the tools that could carry a booster to its cell.
constexpr std::string_view TOOLS_ATLAS = "boosterTools";

/// A field without a match: along a row the colour steps by one, up a column by two, among five colours.
/// One cell, counted as the map is written, may hold another chip's code.
std::string unmatchedField(GridPoint special = {-1, -1}, std::string_view code = {}) {
    // Three neighbours in a line always differ: a row gives colours c, c+1, c+2 and a column c,
    // c+2, c+4, counted round five. The first row written has row = 8 and begins b2, b3, b4.
    std::string map;
    for (int row = 8; row >= 0; --row) {
        for (int x = 0; x < 9; ++x) {
            // Rows are parted by "|" and cells by ";", with nothing before the very first cell.
            // The default special cell of -1,-1 equals none of them, so the field is then all
            // plain chips.
            map += x == 0 ? (row == 8 ? "" : "|") : ";";
            map += GridPoint{x, row} == special ? std::string(code) : fmt::format("b{}", (x + 2 * row) % 5 + 1);
        }
    }
    return map;
}

/// The real game on a level of plain chips, with boosters in stock.
class BoostersTest : public HarnessTest {
protected:
    // On this seed no chip that falls in after one booster makes a special that the next booster's cells hold.
    BoostersTest() : HarnessTest({.boot = Boot::Nothing, .seed = 2}) {}

    void TearDown() override {
        // The choice is static and would otherwise be carried into the next test's level.
        LevelStartMobile::clearSelectedBoosters();
        for (const std::string& fault : faults().take()) {
            // A fault begins with the name of its kind. Uncaught errors and stalls fail the test,
            // while faults of other kinds are let through.
            for (const Fault::Kind kind : {Fault::Kind::UncaughtError, Fault::Kind::Stall}) {
                EXPECT_THAT(fault, testing::Not(testing::StartsWith(Fault{kind}.toString())));
            }
        }
    }

    // The settings given are laid over the level, so a test can add a time limit, set another goal
    // or replace the map without writing out the rest.
    void play(std::string_view settings = "{}") {
        const Value level = Json::parse(fmt::format(
            R"({{"id": {}, "T": 1, "e": 1, "m": {}, "s": [9e5, 2e6, 3e6], "bC": 5, "c": "111111111"}})", LEVEL, MOVES));
        level.set("M", unmatchedField());
        launchIntoLevel(LEVEL, SerializableObject::mergeObjects(level, Json::parse(settings)));
        ASSERT_TRUE(awaitTurn());
    }

    // Being ready for a turn is not enough: chips may still be active, and a tap would then meet a
    // moving field. The level must be initialized before its turn is asked about.
    bool awaitTurn() {
        return await("a turn", [] {
            return context().level().initialized && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN &&
                   TurnState::ofLevel().activeBallsCount() == 0;
        });
    }

    // The units are charged to the player first and the boosters told afterwards, since each
    // booster shows a count of its own.
    static void stock(int id, int count) {
        Main::userModel()->chargeBooster(id, count, "test");
        BoosterMobile::updateUser();
    }

    /// The start boosters of `START_BOOSTERS` stand on the field at the first turn, and each shows the units that the
    /// save has left of it.
    static void expectStartBoostersOnTheField(int levelMoves, int itemsLeft) {
        // A cell may be empty, so the chip is tested before its type is read.
        const auto count = [](std::string_view type) {
            return std::ranges::count_if(context().level().field->balls.points(), [type](GridPoint p) {
                return context().level().field->balls[p] && context().level().field->balls[p]->type() == type;
            });
        };
        // One bomb and one wrapped chip are the marks of two start boosters. The third shows in
        // the moves.
        EXPECT_EQ(count(ChipTypes::BOMB), 1);
        EXPECT_EQ(count(ChipTypes::WRAPPED), 1);
        EXPECT_EQ(Main::userModel()->moves(), levelMoves + BoosterAddMovesBaseMobile::MOVES_TO_ADD);
        for (const int id : START_BOOSTERS) {
            // The ledger and the booster's own count are compared apart, because a change in one
            // reaches the other only when the boosters are updated.
            EXPECT_EQ(context().get<Ledger>().itemCount(id), itemsLeft) << id;
            EXPECT_EQ(BoosterMobile::getBoosterByType(id)->count(), itemsLeft) << id;
        }
    }

    // The Ref stays with the test after the chip has left the field, so it can still be asked
    // whether it was removed or destroyed.
    static Ref<GameChip> chipAt(GridPoint point) { return context().level().field->balls[point]; }

    /// The chips that stand on the cells before the booster takes them.
    static std::vector<Ref<GameChip>> chipsWhere(const std::function<bool(GridPoint)>& isHit) {
        // Predicates that compare colours read the chip on each cell, so this is called while the
        // field is full.
        std::vector<Ref<GameChip>> chips;
        for (const GridPoint point : context().level().field->balls.points()) {
            if (isHit(point)) {
                chips.push_back(chipAt(point));
            }
        }
        return chips;
    }
};

// A booster by its id and the cells that it should take when the tap falls on AIM.
struct Aim {
    int id;
    std::function<bool(GridPoint)> isHit;
};

TEST_F(BoostersTest, TheRegistryHoldsEachBoosterOnceInItsOrderWithItsUnlockLevel) {
    play();
    std::vector<int> ids;
    for (const BoosterMobile* booster : BoosterMobile::boostersList()) {
        ids.push_back(booster->id());
    }
    EXPECT_THAT(ids, testing::ElementsAre(1, 121, 120, 130, 131, 132, 133, 134, 128, 136, 100, 2, 9, 5, 8, 101, 111,
                                          122, 123, 126, 124, 125, 150, 160, 161));
    // Looking a booster up by its class and by its id must lead to the same object, not to equal
    // copies.
    EXPECT_EQ(&BoosterMobile::entered<BoosterDestroyItemMobile>(), BoosterMobile::getBoosterByType(1).get());
    EXPECT_EQ(BoosterMobile::boostersList().size(), 25U);
    // The jigsaw's own are offered only on its screen.
    EXPECT_EQ(BoosterMobile::getBoosterByType(160)->levelNeed(), BoosterMobile::NEVER);
    // A class that the registry already holds is refused with an error when `true` is passed.
    EXPECT_THROW(BoosterMobile::isAlreadyExists(typeid(BoosterDestroyItemMobile), true), Error);

    EXPECT_EQ(BoosterMobile::getBoosterByType(1)->levelNeed(), 10);
    EXPECT_EQ(BoosterMobile::getBoosterByType(121)->levelNeed(), BoosterMobile::NEVER);
    EXPECT_EQ(BoosterMobile::getBoosterByType(126)->levelNeed(), 0);
    // Boosters that are never unlocked, such as 121, do not count towards this maximum.
    EXPECT_EQ(BoosterMobile::maxBoosterLevelNeed(), 23);

    BoosterMobile& booster = *BoosterMobile::getBoosterByType(1);
    // A count below zero is stored as 0.
    booster.setCount(-3);
    EXPECT_EQ(booster.count(), 0);
    // Caught by hand because the text is checked too: it has to name the class and the id, so that
    // the missing title can be found.
    try {
        booster.setTitle(std::nullopt);
        ADD_FAILURE() << "a missing title was taken";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(),
                     "Booster title must be not null (BoosterDestroyItemMobile id=1). Check localization.");
    }
}

TEST_F(BoostersTest, AnAimedBoosterTakesItsCellsForOneItemAndNoMove) {
    // For the aim at 1,4 these are the chips of its colour, the cell alone, the row y = 4, the
    // column x = 1 and the block of x 0 to 2 by y 3 to 5. The predicates read the field as it
    // stands, so each round judges the chips that the round before left.
    const Aim aims[] = {
        {122, [](GridPoint p) { return chipAt(p)->colorId() == chipAt(AIM)->colorId(); }},
        {1, [](GridPoint p) { return p == AIM; }},
        {121, [](GridPoint p) { return p.y == AIM.y; }},
        {120, [](GridPoint p) { return p.x == AIM.x; }},
        {123, [](GridPoint p) { return std::abs(p.x - AIM.x) <= 1 && std::abs(p.y - AIM.y) <= 1; }},
    };
    play();
    for (const Aim& aim : aims) {
        SCOPED_TRACE(aim.id);
        const Ref<BoosterMobile> booster = BoosterMobile::getBoosterByType(aim.id);
        stock(aim.id, 2);
        const int moves = Main::userModel()->moves();
        // Both lists are taken before the tap, as the cells hold other chips afterwards.
        const auto hit = chipsWhere(aim.isHit);
        const auto spared = chipsWhere([&](GridPoint p) { return !aim.isHit(p); });

        // What falls in afterwards may match, so the cells are looked at as the first chips fall.
        std::optional<std::pair<bool, long>> atFall;
        // Made anew for each booster, so that its listener ends with the round whose variables it
        // refers to.
        Scope scope;
        scope.listen(context().bus(), GameEvents::START_FALLING, callback([&] {
                         const auto isGone = [](const auto& chip) { return chip->destroyed(); };
                         // value_or keeps the result of the first fall; later falls of the same
                         // turn may include chips destroyed by matches.
                         atFall = atFall.value_or(
                             std::pair(std::ranges::all_of(hit, isGone), std::ranges::count_if(spared, isGone)));
                     }));
        booster->activate();
        ASSERT_TRUE(booster->activated());
        tap(chipAt(AIM));
        // In play the booster is shown by its own field animation; the tools that could carry it stay unmade.
        for (int frame = 0; frame < 30; ++frame) {
            wait(1.0 / 60);
            EXPECT_EQ(search().topmost<IBoneAnimation>(
                          [](const IBoneAnimation& bones) { return bones.atlasName() == TOOLS_ATLAS; }),
                      nullptr);
        }
        ASSERT_TRUE(awaitTurn());

        EXPECT_FALSE(booster->activated());
        // Two units were stocked and one was spent, while the number of moves is unchanged.
        EXPECT_EQ(booster->count(), 1);
        EXPECT_EQ(Main::userModel()->moves(), moves);
        // All the chips aimed at were gone at the first fall, and none of the others.
        EXPECT_EQ(atFall, std::pair(true, 0L));
    }
}

TEST_F(BoostersTest, TheItemDestroyerStrikesOnTheFieldsClockOnceItsLollipopsTimeIsUpWhateverItsViewDoes) {
    play();
    const Ref<BoosterMobile> booster = BoosterMobile::getBoosterByType(BoosterDestroyItemMobile::ID);
    stock(BoosterDestroyItemMobile::ID, 1);
    const Ref<GameChip> target = chipAt(AIM);
    booster->activate();
    tap(target);
    // The time is measured from the first frame on which the lollipop is found, so the wait comes
    // before the clock is read.
    ASSERT_TRUE(await("the lollipop", [this] { return find<LolipopAnimation>() != nullptr; }));
    const Clock& clock = context().level().field->animationClock();
    const double shown = clock.elapsedTime();
    // Taken off the stage at once, the lollipop shows nothing more; the strike still falls at its time, 0.25 s.
    find<LolipopAnimation>()->removeFromParent();
    EXPECT_FALSE(target->removed());
    ASSERT_TRUE(await("the strike", [&] { return target->removed() || target->destroyed(); }));
    // The strike may not come early, apart from a rounding error of 1e-9, and must come within one
    // frame of 0.25 s.
    EXPECT_GE(clock.elapsedTime() - shown, 0.25 - 1e-9);
    EXPECT_LT(clock.elapsedTime() - shown, 0.25 + 1.0 / 60);
    ASSERT_TRUE(awaitTurn());
}

TEST_F(BoostersTest, ACancelledBoosterTakesNoTouchAndKeepsItsItem) {
    play();
    const Ref<BoosterMobile> bomb = BoosterMobile::getBoosterByType(122);
    stock(122, 1);
    bomb->activate();
    // Cancelled before any cell was chosen, so the tap that follows is an ordinary touch.
    bomb->deactivate();
    EXPECT_FALSE(bomb->activated());
    tap(chipAt(AIM));
    // Gives a strike that was still pending the time to show itself.
    wait(1);
    EXPECT_FALSE(chipAt(AIM)->destroyed());
    EXPECT_EQ(bomb->count(), 1);
}

TEST_F(BoostersTest, ChosenStartBoostersEachCostOneItemAndStandOnTheFieldAtTheFirstTurn) {
    // Units and choice are in place before play(), because the level puts its start boosters on
    // the field as it begins.
    for (const int id : START_BOOSTERS) {
        stock(id, 2);
    }
    LevelStartMobile::setSelectedBoosters(std::vector(std::begin(START_BOOSTERS), std::end(START_BOOSTERS)));
    play();
    wait(2);
    // Entered as the bots enter a level, past its start's request, the level charges nothing.
    expectStartBoostersOnTheField(MOVES, 2);
}

TEST_F(BoostersTest, StartBoostersThatATableUnlocksAreChosenInTheStartDialogAndStandOnTheFieldAtTheFirstTurn) {
    // The shipped settings unlock no start booster; this table unlocks three from the first level.
    Config::instance().family(Config::GAME_SETTINS_CONFIG).setData(Json::parse(R"({"booster_unlock_levels":
        {"1": 10, "120": 17, "122": 23, "2": 1, "5": 1, "9": 1}})"));
    constexpr int START_LEVEL = 6;
    launchAtLevel(START_LEVEL);
    // One unit each, so that a charge at the start leaves exactly none.
    for (const int id : START_BOOSTERS) {
        stock(id, 1);
    }
    // Clears what the launch has opened, so that the start dialog queued next is not held up
    // behind it.
    context().get<Dialogs>().hideAllDialogs(true);
    LevelDialogChoice::queueStartDialog(LevelHelper::getLevelData(START_LEVEL), Realms::REGULAR,
                                        Dialogs::CONFIGURED_PRIORITY);
    const auto dialog = [] { return context().get<Dialogs>().getDialogByClass<LevelStartMobile>(); };
    ASSERT_TRUE(await("the start dialog", [&] { return dialog() && dialog()->isReady(); }));
    wait(1);
    for (const int id : START_BOOSTERS) {
        // A booster that has no holder in the dialog stops the test here, before a tap on nothing.
        ASSERT_TRUE(dialog()->getHolderByBoosterId(id)) << id;
        tap(dialog()->getHolderByBoosterId(id));
    }
    tap(dialog()->getPlayButton());
    ASSERT_TRUE(await("the level", [] { return MobileRoot::isInGameState() && context().level().initialized; }));
    // This level comes from the game's own data, so its moves are read from it and not taken from
    // MOVES.
    const int moves = context().flags().currentLevel->moves();
    ASSERT_TRUE(awaitTurn());
    wait(2);
    // Pressing play goes through the request that charges for the start: 1 - 1 = 0 of each is
    // left, where the test above keeps its 2.
    expectStartBoostersOnTheField(moves, 0);
}

TEST_F(BoostersTest, TheHighlightFadesAllButTheTargetsAndGivesTheirOpacityBack) {
    play();
    const GridPoint other{7, 7};
    // The highlight is told which booster is at work before it is given the targets.
    BoosterHighlight::setBoosterId(BoosterDestroyItemMobile::ID);
    BoosterHighlight::highlightBoosterTargets({AIM}, AIM);
    EXPECT_EQ(chipAt(AIM)->alpha(), 1);
    EXPECT_LT(chipAt(other)->alpha(), 1);
    BoosterHighlight::unhighlightBoosterTargets();
    EXPECT_EQ(chipAt(other)->alpha(), 1);
    // The highlight is static, so the booster's id is cleared for the tests that follow.
    BoosterHighlight::reset();
}

TEST_F(BoostersTest, ExtraTimeAndAPlayOnForBothLastOneAttempt) {
    // Chosen before the level starts, like any start booster; the "t" of 60 gives the level a time
    // limit that can be extended.
    stock(BoosterAddTimeMobile::ID, 1);
    LevelStartMobile::setSelectedBoosters({BoosterAddTimeMobile::ID});
    play(R"({"t": 60})");
    wait(1);
    const Ref<LevelInfo> level = context().flags().currentLevel;
    EXPECT_EQ(level->time(), 60 + BoosterAddTimeMobile::SECONDS_TO_ADD);

    // The cast is not checked at run time, so id 101 has to stay registered with this class.
    auto& playOn = static_cast<Booster3ExtraMovesMobile&>(*BoosterMobile::getBoosterByType(101));
    playOn.useToAll = true;
    playOn.activate();
    wait(1);
    // The flag holds for one use and is taken back by it, so the next play-on has to set it again.
    EXPECT_FALSE(playOn.useToAll);

    // The added seconds are written into the level's own record. Unless they are taken off here,
    // the next attempt would begin with more than 60.
    BoosterMobile::deactivateAll();
    EXPECT_EQ(level->time(), 60);
}

TEST_F(BoostersTest, TheColourBombHandsItsBallToTheGoalsOnceItsDelayIsUpOnTheFieldsClock) {
    // The aimed chip's colour is collected; its entry holds the shipped "data"."delay" of 0.2 s.
    play(R"({"T": 65, "cM": {"b1": 40}})");
    const Ref<BoosterMobile> booster = BoosterMobile::getBoosterByType(BoosterBombSelectableMobile::ID);
    stock(BoosterBombSelectableMobile::ID, 1);
    const Ref<GameChip> target = chipAt(AIM);
    // The goal collects b1, so an aimed chip of another colour would never be handed over and the
    // waits below would run out.
    ASSERT_EQ(target->colorId(), 1);
    ASSERT_TRUE(target->isTaskAvailable());
    const Clock& clock = context().level().field->animationClock();
    std::optional<double> applied;
    std::vector<double> handed;
    Scope scope;
    scope.listen(context().bus(), BoosterEvent::BOOSTER_APPLIED, callback([&] { applied = clock.elapsedTime(); }));
    scope.listen(context().bus(), GameEvents::BALL_BLOWED_TASK, callback([&](const Value& ball) {
                     // The event may be sent for other balls of the colour too, so they are told
                     // apart by the id of the chip.
                     if (Chip::fromValue(ball).chipId == target->record().chipId) {
                         handed.push_back(clock.elapsedTime());
                     }
                 }));
    booster->activate();
    tap(target);
    ASSERT_TRUE(await("the bomb", [&] { return applied.has_value(); }));
    EXPECT_TRUE(handed.empty()) << "handed over as the bomb was laid";
    // The item has been used, so the booster is no longer active, but the field takes no turn
    // until the bomb has finished.
    EXPECT_EQ(TurnState::ofLevel().state(), GameStates::BUSY);
    EXPECT_FALSE(booster->activated());
    ASSERT_TRUE(await("the hand-over", [&] { return !handed.empty(); }));
    // Both moments come from the field's clock, so the difference is the delay itself, up to one
    // frame late.
    EXPECT_GE(handed.front() - *applied, 0.2 - 1e-9);
    EXPECT_LT(handed.front() - *applied, 0.2 + 1.0 / 60);
    ASSERT_TRUE(awaitTurn());
    EXPECT_EQ(booster->count(), 0);
}

/// The colour bomb's hand-over of its ball, with the delay of the booster's entry.
struct HandOver {
    // Seconds from laying the bomb to handing the ball to the goal.
    double delay;
    /// The bomb's spark reaches the ball before its delay is up.
    bool isStruck;
};

// GoogleTest finds this by the parameter's namespace and uses it to name the failing case instead
// of printing raw bytes.
void PrintTo(const HandOver& handOver, std::ostream* out) {
    *out << handOver.delay << " s" << (handOver.isStruck ? ", struck first" : "");
}

class ColourBombBoosterTest : public BoostersTest, public testing::WithParamInterface<HandOver> {};

TEST_P(ColourBombBoosterTest, ItsBallIsCountedOnceByItsGoalWhetherItsHandOverOrItsStrikeComesFirst) {
    play(R"({"T": 65, "cM": {"b1": 40}})");
    // Replaces the delay after the level has launched and before the booster is activated, so this
    // use runs with the parameter's value.
    Config::getDisplayConfig(BoosterRegistry::CONFIG_NAME)[std::to_string(BoosterBombSelectableMobile::ID)]["data"].set(
        "delay", GetParam().delay);
    const Ref<BoosterMobile> booster = BoosterMobile::getBoosterByType(BoosterBombSelectableMobile::ID);
    stock(BoosterBombSelectableMobile::ID, 1);
    const Ref<GameChip> target = chipAt(AIM);
    ASSERT_EQ(target->colorId(), 1);
    // The aimed ball is left out, because whether it scores depends on which event comes first.
    const auto others = chipsWhere([](GridPoint p) { return p != AIM && chipAt(p)->colorId() == 1; });
    const int scoreBefore = ScoresManager::current();
    const Clock& clock = context().level().field->animationClock();
    std::optional<double> applied;
    std::vector<double> handed;
    int blown = 0;
    Scope scope;
    scope.listen(context().bus(), BoosterEvent::BOOSTER_APPLIED, callback([&] { applied = clock.elapsedTime(); }));
    scope.listen(context().bus(), GameEvents::BALL_BLOWED_TASK, callback([&](const Value& ball) {
                     if (Chip::fromValue(ball).chipId == target->record().chipId) {
                         handed.push_back(clock.elapsedTime());
                     }
                 }));
    scope.listen(context().bus(), GameEvents::BALL_BLOWING, callback([&](const Value& ball) {
                     // The comparison adds 1 for the aimed ball and 0 for the others.
                     blown += Chip::fromValue(ball).chipId == target->record().chipId;
                 }));
    booster->activate();
    tap(target);
    // Every other ball of its colour is struck and scores as a plain ball outside a line, the aimed one only where its
    // blow takes it; nothing falls until the bomb has gone.
    ASSERT_TRUE(await("the strikes", [&] {
        return std::ranges::all_of(others, [](const Ref<GameChip>& ball) { return ball->removed(); }) &&
               target->removed();
    }));
    // The map holds sixteen balls of colour 1, so fifteen others score a point each. The total is
    // 15 when the ball is handed over first and 16 when the spark strikes it first.
    EXPECT_EQ(ScoresManager::current() - scoreBefore, static_cast<int>(others.size()) + blown);
    ASSERT_TRUE(awaitTurn());
    ASSERT_TRUE(applied);
    // Exactly one hand-over in either order: a second would count the ball twice towards the goal,
    // and none would lose it.
    ASSERT_EQ(handed.size(), 1U);
    // There is only an upper bound, since a ball that is struck first may be handed over before
    // its delay is up.
    EXPECT_LT(handed.front() - *applied, GetParam().delay + 1.0 / 60);
    EXPECT_EQ(blown, GetParam().isStruck ? 1 : 0);
}

// The shipped delay of 0.2 s hands the ball over before the bomb's spark strikes it; a long one after.
INSTANTIATE_TEST_SUITE_P(Delays, ColourBombBoosterTest,
                         testing::Values(HandOver{.delay = 0.2, .isStruck = false},
                                         HandOver{.delay = 1.0, .isStruck = true}));

TEST_F(BoostersTest, TheColourBombLightsTheTouchedColourOrForAColourBombTheWholeField) {
    play(fmt::format(R"({{"M": "{}"}})", unmatchedField({7, 7}, "m5")));
    const auto points = context().level().field->balls.points();
    // The bomb is searched for by its type, because the cell given above is counted as the map is
    // written and need not be the same point on the field.
    const auto bomb = std::ranges::find_if(points, [](GridPoint p) { return chipAt(p)->type() == ChipTypes::BOMB; });
    ASSERT_NE(bomb, points.end());
    const GridPoint bombCell = *bomb;
    const Ref<BoosterMobile> booster = BoosterMobile::getBoosterByType(BoosterBombSelectableMobile::ID);
    stock(BoosterBombSelectableMobile::ID, 1);
    booster->activate();
    for (const GridPoint touched : {AIM, bombCell}) {
        SCOPED_TRACE(touched == bombCell ? "a colour bomb" : "a plain ball");
        // The event is sent directly, without a tap, so the highlight moves to the touched cell
        // but the booster is not spent.
        context().bus().dispatch(GameEvents::TOUCHED_CELL_CHANGED, Value::box(touched));
        for (const GridPoint point : context().level().field->balls.points()) {
            // A plain ball keeps its own colour lit, and a colour bomb the whole field.
            const bool isTarget = touched == bombCell || chipAt(point)->colorId() == chipAt(touched)->colorId();
            EXPECT_EQ(chipAt(point)->alpha() == 1, isTarget) << point.x << "," << point.y;
        }
    }
    // Cancelling must bring back full opacity on each cell, whichever one was touched last.
    booster->deactivate();
    for (const GridPoint point : context().level().field->balls.points()) {
        EXPECT_EQ(chipAt(point)->alpha(), 1) << point.x << "," << point.y;
    }
}

TEST_F(BoostersTest, TheColourBombDoesNothingWithoutAChosenBallAndFliesItsIconAtHalfItsSize) {
    play();
    auto& booster = *BoosterMobile::getBoosterByType(BoosterBombSelectableMobile::ID);
    stock(BoosterBombSelectableMobile::ID, 1);
    int applied = 0;
    Scope scope;
    scope.listen(context().bus(), BoosterEvent::BOOSTER_APPLIED, callback([&] { ++applied; }));
    // Called without a tap, so no ball has been chosen. It has to leave the stock and the turn
    // alone and announce nothing.
    booster.apply();
    wait(0.5);
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(booster.count(), 1);
    EXPECT_EQ(TurnState::ofLevel().state(), GameStates::READY_FOR_TURN);

    // The shipped entry names the picture that it carries.
    const Ref<DisplayObject> icon = booster.flyingIcon();
    const Ref<Texture> texture = DisplayManager::getTexture("boosterColorBomb");
    ASSERT_TRUE(icon && texture);
    // Half the size is rounded down to whole units: a picture 75 wide would give an icon 37 wide.
    EXPECT_EQ(icon->width(), std::floor(texture->width() / 2));
    EXPECT_EQ(icon->height(), std::floor(texture->height() / 2));
}

} // namespace
} // namespace skyrowan
