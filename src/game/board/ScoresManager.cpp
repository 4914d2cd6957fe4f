/*
 * Keeps the level's score and turns it into stars. addScores looks up a chip's points and passes
 * the new total to setCurrent, which stores it before setScores records and announces it. Stars
 * are worked out from the stored total on request, so no star count has to be kept in step.
 */
#include "game/board/ScoresManager.h"

#include "game/board/ChipKinds.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>

namespace skyrowan {
namespace {

struct Points {
    std::string_view type;
    int plain;
    int combinated;
};

constexpr Points SCORE_TABLE[] = {
    {ChipKinds::SIMPLE, 1, 60},
    {ChipKinds::MARKED_CANDY, 1, 60},
    {ChipKinds::BONUS_CHIP, 500, 1020},
    {ChipKinds::RESPAWN, 20, 20},
    {ChipKinds::WRAPPER, 20, 20},
    {ChipKinds::WRAPPER_CLONE, 20, 20},
    {ChipKinds::GLASS, 1020, 2040},
    {ChipKinds::GLASS_MEDIUM, 1020, 2040},
    {ChipKinds::GLASS_HARD, 1020, 2040},
    {ChipKinds::INGRADIENT, 10000, 10000},
    {ChipKinds::PUZZLE_DROP, 10000, 10000},
    {ChipKinds::LICORICE, 60, 60},
    {ChipKinds::LICORICE_MEDIUM, 60, 60},
    {ChipKinds::LICORICE_HARD, 60, 60},
    {ChipKinds::TIMEBOMB, 3000, 3000},
    {ChipKinds::COMB_4X_HORIZONTAL, 120, 120},
    {ChipKinds::COMB_4X_VERTICAL, 120, 120},
};
// A type with no row adds 1 in either case.
constexpr Points OTHER_POINTS{{}, 1, 1};

/// The game's last score, as counted and as told; a level begins at 0.
struct Score {
    int current = 0;
    int told = 0;
};

Score& score() {
    return context().one<Score>();
}

} // namespace

int GameProtocol::scores() {
    return score().told;
}

void GameProtocol::setScores(int scores) {
    // Moves only the told score; the counted one changes through setCurrent.
    score().told = scores;
    context().bus().dispatch(GameEvents::SCORES_COUNT_CHANGED, Value::map({{"scores", scores}}));
}

int ScoresManager::current() {
    return score().current;
}

void ScoresManager::setCurrent(int value) {
    score().current = value;
    GameProtocol::setScores(value);
}

void ScoresManager::addScores(std::string_view type, bool isCombinated) {
    const Points* row = std::ranges::find(SCORE_TABLE, type, &Points::type);
    const Points& points = row == std::end(SCORE_TABLE) ? OTHER_POINTS : *row;
    // Adding in double keeps the sum from overflowing int before toInt32 converts it. From 100, a
    // combinated SIMPLE chip gives 160 and a plain one 101.
    setCurrent(toInt32(1.0 * current() + (isCombinated ? points.combinated : points.plain)));
}

int ScoresManager::getCurrentStarsCount() {
    if (!context().flags().currentLevel) {
        return 0;
    }
    return getStarsCount(context().flags().currentLevel->scores(), current());
}

int ScoresManager::getStarsCount(const std::vector<int>& thresholds, int score) {
    // Thresholds 100, 200 and 300 with a score of 200 give one star, as only 100 is strictly
    // below; their order does not matter.
    const auto isPassed = [score](int threshold) { return threshold < score; };
    return static_cast<int>(std::ranges::count_if(thresholds, isPassed));
}

} // namespace skyrowan
