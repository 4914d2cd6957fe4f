/*
 * Checks the panels around a running level: goals, moves, score with its stars, and the boss's
 * health bar. The fixture launches a real level, lets it settle and fetches panels by name from
 * the state view. Tests then change the model, send an event or call the panel, wait for the
 * animation where there is one, and read the views. Positions from different panels are compared
 * in global coordinates, which getBounds(nullptr) gives. Rebuilding the goals panel also replaces
 * the moves counter, so tests that rebuild it look the counter up anew.
 */
#include "engine/core/Json.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/field/match/FieldMobile.h"
#include "game/level/hud/GameTaskPanel.h"
#include "game/level/hud/MovesPanel.h"
#include "game/level/hud/PersonageHealthBar.h"
#include "game/level/hud/ScoresPanelController.h"
#include "game/level/hud/score/ScoresPanelStar.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/TaskConditionModel.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/states/StateView.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

class LevelHudTest : public HarnessTest {
protected:
    explicit LevelHudTest(int level = 3)
        : HarnessTest({.boot = Boot::Nothing, .host = {.width = 720, .height = 1280}}) {
        launchIntoLevel(level);
        wait(4);
    }

    template <class Panel>
    Ref<Panel> panel(std::string_view name) {
        return as<Panel>(find<StateView>()->panels()->getPanelController(name));
    }
};

TEST_F(LevelHudTest, AGoalCountsDownToItsCheckWhereItsChipsLand) {
    const auto goals = panel<GameTaskPanel>("GameTaskPanel");
    const auto conditions = GameTasksMobile::getTasksConditions();
    const Ref<TaskConditionModel> condition = conditions.at(0);
    // Each number of goals has its own group of slots, numbered one less than the count: with two
    // goals the first slot is "taskCounter1.task0".
    const std::string slot = fmt::format("interactiveLayer.taskCounter{}.task0.", conditions.size() - 1);
    const auto announce = [&](int flag, int count) {
        const auto changed = make<TaskConditionModel>(flag, condition->conditionKey(), count);
        context().bus().dispatch(GameEvents::TASK_CONDITION_CHANGED, Value::map({{"condition", changed}}));
    };
    const auto count = goals->view()->getTextFieldByName(slot + "countTF");
    EXPECT_EQ(count->text(), std::to_string(condition->count()));

    announce(condition->taskFlag(), 4);
    // A change with another flag must leave this goal alone, even though its key is the same, so
    // the count stays at 4.
    announce(condition->taskFlag() + 1, 3);
    EXPECT_EQ(count->text(), "4");
    announce(condition->taskFlag(), 0);
    EXPECT_FALSE(count->visible());
    EXPECT_TRUE(goals->view()->getDisplayByName(slot + "check")->visible());

    const Rectangle place = goals->view()->getDisplayByName(slot + "taskIcon")->getBounds(nullptr);
    EXPECT_TRUE(place.contains(goals->getTargetPosition(condition->conditionKey()).value().center()));
    // A key that no goal has gives an empty result, so callers must check it before using the
    // place.
    EXPECT_FALSE(goals->getTargetPosition("nobody's"));
}

TEST_F(LevelHudTest, EveryGoalsCountStandsBesideItsIconAndAboveTheStarsForAnyNumberOfGoals) {
    const auto goals = panel<GameTaskPanel>("GameTaskPanel")->view();
    const auto score = panel<ScoresPanelController>("ScoresPanel")->view();
    // y grows downwards, so the smallest y of the three places is the top edge that the counts
    // must not pass.
    double starsTop = score->getDisplayByName("interactiveLayer.place0")->getBounds(nullptr).y;
    for (const auto* star : {"interactiveLayer.place1", "interactiveLayer.place2"}) {
        starsTop = std::min(starsTop, score->getDisplayByName(star)->getBounds(nullptr).y);
    }
    const Rectangle board = goals->getDisplayByName("background.board")->getBounds(nullptr);
    // The layouts are checked straight from the view, whatever goals this level has: counter 0 is
    // the layout for one goal, counter 4 the one for five.
    for (int counter = 0; counter < 5; ++counter) {
        std::vector<std::pair<std::string, Rectangle>> row;
        for (int task = 0; task <= counter; ++task) {
            const auto slot = fmt::format("interactiveLayer.taskCounter{}.task{}.", counter, task);
            const auto count = goals->getTextFieldByName(slot + "countTF");
            ASSERT_TRUE(count) << slot;
            EXPECT_LE(count->getBounds(nullptr).bottom(), starsTop) << slot;
            row.emplace_back(slot + "countTF", count->getBounds(nullptr));
            row.emplace_back(slot + "taskIcon", goals->getDisplayByName(slot + "taskIcon")->getBounds(nullptr));
        }
        // Five goals are more than the board holds side by side.
        for (std::size_t one = 0; counter < 4 && one < row.size(); ++one) {
            EXPECT_TRUE(board.contains(row[one].second)) << row[one].first;
            for (std::size_t other = one + 1; other < row.size(); ++other) {
                EXPECT_FALSE(row[one].second.intersects(row[other].second))
                    << row[one].first << " and " << row[other].first;
            }
        }
    }
}

/// Level 67: a puzzle-picture goal and a second goal beside it.
class PuzzleHudTest : public LevelHudTest {
protected:
    PuzzleHudTest() : LevelHudTest(67) {}
};

TEST_F(PuzzleHudTest, APuzzlesCountClearsTheNextGoal) {
    const auto goals = panel<GameTaskPanel>("GameTaskPanel")->view();
    const auto count = goals->getTextFieldByName("interactiveLayer.taskSingle.countTF");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), "0/4");
    // Measures the drawn text and not the field around it, which may be wider. The text bounds are
    // local to the field, so the right edge is converted before it is compared with the next icon.
    const Rectangle text = count->textBounds();
    const double countRight = count->localToGlobal({text.right(), 0}).x;
    const double nextLeft =
        goals->getDisplayByName("interactiveLayer.taskCounter1.task1.taskIcon")->getBounds(nullptr).x;
    EXPECT_LT(countRight, nextLeft);
}

TEST_F(LevelHudTest, TheWarningBeatsFromFiveMovesAndOutlastsARebuild) {
    const auto moves = panel<MovesPanel>("MovesPanel");
    // Looked up on each use, because the rebuild further down replaces the text field and a kept
    // reference would point at the old one.
    const auto counter = [&] { return moves->view()->getTextFieldByName("interactiveLayer.movesCount"); };
    const auto isWarning = [&] {
        return moves->view()->getDisplayByName("interactiveLayer.movesCountAlert")->visible();
    };
    const double rest = counter()->scale();
    Main::userModel()->setMoves(6);
    EXPECT_FALSE(isWarning());
    Main::userModel()->setMoves(5);
    // Gives the beat time to get under way, so that the counter is larger than at rest when it is
    // measured.
    wait(0.2);
    EXPECT_TRUE(isWarning());
    EXPECT_GT(counter()->scale(), rest);
    Main::userModel()->setMoves(10);
    EXPECT_FALSE(isWarning());
    // The scale must return to exactly its resting value, so a beat cut short leaves no trace.
    EXPECT_EQ(counter()->scale(), rest);

    // Updating the goals panel rebuilds the view that holds the counter. The moves panel has to
    // pick up the new one, both for its text and for the position it reports.
    panel<GameTaskPanel>("GameTaskPanel")->update();
    Main::userModel()->setMoves(9);
    EXPECT_EQ(counter()->text(), "9");
    EXPECT_EQ(moves->getMovesCountTFPosition(), counter()->getBounds(nullptr));
}

TEST_F(LevelHudTest, AMovesFlightLeavesTheCounterWhereItStandsAfterItsViewIsRebuilt) {
    const auto moves = panel<MovesPanel>("MovesPanel");
    const auto counter = [&] { return moves->view()->getTextFieldByName("interactiveLayer.movesCount"); };
    const auto before = counter();
    panel<GameTaskPanel>("GameTaskPanel")->update();
    // Proves that the view really was rebuilt; without this the check below would pass on the old
    // counter too.
    ASSERT_NE(counter(), before);

    const auto spark = make<Sprite>();
    context().level().field->spendMovesEffectFly(spark, callback([](DisplayObject*) {}), {0, 0}, nullptr);
    const Point centre = counter()->getBounds(nullptr).center();
    // The flight gives the spark a parent, and its x and y are in that parent's coordinates, so
    // they are converted before being compared with the counter's centre.
    const Point start = spark->parent()->localToGlobal({spark->x(), spark->y()});
    EXPECT_NEAR(start.x, centre.x, 1e-6);
    EXPECT_NEAR(start.y, centre.y, 1e-6);
}

TEST_F(LevelHudTest, TheBarRunsFromStarToStarAndAStarTakesMoreThanItsThreshold) {
    const auto score = panel<ScoresPanelController>("ScoresPanel");
    const auto bar = score->view()->getDisplayByName("progress");
    const auto starX = [&](int index) { return score->stars().at(index)->view()->getBounds(bar).center().x; };
    // The stars stand at their own places on the bar and the fill runs evenly between neighbours.
    // 2000 is halfway from 1000 to 3000, so the fill ends midway between the first two stars.
    // Exactly 1000 reaches the first star without taking it, and 3501, one more than the last
    // threshold, takes all three and fills the bar.
    score->setStarsScores(std::vector{1000, 3000, 3500});
    score->setUpdateStarsByScores(true);
    EXPECT_FALSE(bar->visible());
    const std::tuple<int, double, int> cases[] = {
        {500, starX(0) / 2, 0}, {1000, starX(0), 0}, {2000, (starX(0) + starX(1)) / 2, 1}, {3501, bar->width(), 3}};
    for (const auto& [points, fill, stars] : cases) {
        score->setScoresCount(points);
        wait(1);
        EXPECT_NEAR(bar->mask()->width(), fill, 1) << points;
        EXPECT_EQ(std::ranges::count_if(score->stars(), [](const auto& star) { return star->isActivated(); }), stars);
    }
}

TEST_F(LevelHudTest, ARestartCallsOffAStarInFlight) {
    const auto score = panel<ScoresPanelController>("ScoresPanel");
    const int onScreen = find<StateView>()->numChildren();
    score->setStarsCount(1);
    wait(0.5);
    // The flying star is a child of the state view while it is under way, so one child more shows
    // that the flight has started.
    EXPECT_EQ(find<StateView>()->numChildren(), onScreen + 1);
    score->reset();
    wait(1);
    EXPECT_EQ(find<StateView>()->numChildren(), onScreen);
    // The landing must not happen after the reset, or the star would show up in a restarted level.
    EXPECT_FALSE(score->stars().at(0)->view()->visible());
}

TEST_F(LevelHudTest, TheHealthBarIsCutToWholePercentages) {
    const auto view = make<DialogView>(DialogView::configOf("BossPersonagePanel"));
    const auto picture = view->getImageByName("background.ingameProgressBG");
    const double fullWidth = picture->width();
    const auto bar = make<PersonageHealthBar>();
    bar->setExternalView(view);
    // Ratios are rounded up to a whole percentage and kept from 0 to 100, so 0.004 shows 1% and
    // 0.306 shows 31%. The icon is one whose number the percentage does not pass: 30 still has
    // icon_30, but 31 already has icon_75.
    const std::tuple<double, int, int> cases[] = {
        {0.004, 1, 15}, {0.3, 30, 30}, {0.306, 31, 75}, {-0.2, 0, 15}, {1.7, 100, 100}};
    for (const auto& [ratio, percent, band] : cases) {
        bar->initViewElements();
        bar->setRatio(ratio);
        wait(0.6);
        EXPECT_EQ(view->getTextFieldByName("background.bossCountLives")->text(), fmt::format("{}%", percent));
        EXPECT_TRUE(view->getDisplayByName(fmt::format("background.icon_{}", band))->visible()) << ratio;
        EXPECT_NEAR(picture->width(), fullWidth * percent / 100, 0.01);
        // The texture is cut at the same percentage as the width, so the picture is cropped from
        // the right and not squeezed.
        EXPECT_NEAR(picture->getTexCoords(Quad::TOP_RIGHT).x, percent / 100.0, 1e-6);
    }
}

} // namespace
} // namespace skyrowan
