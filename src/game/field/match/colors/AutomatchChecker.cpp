/*
 * Chooses the colour of a chip by where it lands, either closing a line of three on the steps that
 * are due or keeping clear of one. `tryFixAutomatch` picks the path: a plain draw when control is
 * off, then an automatch, and otherwise the search that avoids lines. `noteAutomaticLines` feeds
 * that last path with barred colours and loosened entry cells, which hold until `forgetLines`.
 * Steps are measured from the moves that `initialize` stores, so it has to run before the first
 * choice.
 */
#include "game/field/match/colors/AutomatchChecker.h"

#include "engine/time/Chance.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/colors/ColorsGenerator.h"
#include "game/field/model/BallMobile.h"
#include "game/player/AppUserModel.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

#include <algorithm>
#include <set>

namespace skyrowan {

namespace {

// Tests both axes without reading the cell itself. The colour closes a line when it is found at
// distances 1 and -1, 1 and 2, or -1 and -2; at 2 and -1 alone there is a gap and no line.
bool completesLine(GridPoint cell, const Grid<int>& colors, int color) {
    const auto holds = [&](GridPoint step, int distance) {
        return colors[cell + GridPoint{step.x * distance, step.y * distance}] == color;
    };
    const auto along = [&](GridPoint step) {
        return (holds(step, 1) && (holds(step, -1) || holds(step, 2))) || (holds(step, -1) && holds(step, -2));
    };
    return along({1, 0}) || along({0, 1});
}

/// Notes the colour; true when it was tried before, and so were as many as can come.
bool isExhausted(std::set<int>& tried, int color, int possible) {
    return !tried.insert(color).second && std::ssize(tried) >= std::min(ColorsGenerator::drawn().colorCount, possible);
}

/// As above for the search that avoids a line, which gives a colour that completes one only when every colour that
/// can come was tried. Without a weight table no colour is counted in play, and the bound above would end the search
/// at its first repeated draw, with a colour that makes a line while another would not.
bool isEveryColorTried(std::set<int>& tried, int color, int possible) {
    const int drawn = ColorsGenerator::drawn().colorCount;
    const int inPlay = drawn > 0 ? drawn : possible;
    // The count in play takes in weights below one, which may never be drawn, so the lower of the
    // two bounds the search; otherwise it could wait for a colour that does not come.
    return !tried.insert(color).second && std::ssize(tried) >= std::min(inPlay, possible);
}

} // namespace

void AutomatchChecker::initialize() {
    _startUserSteps = Main::userModel()->moves();
}

void AutomatchChecker::setSettings(const Value& block) {
    _startStep = block["cs"].toInt();
    _timeOut = block["to"].toInt();
    _maxCount = block["mg"].toInt();
    _massCount = block["cig"].toInt();
    _countAfterEndGame = block["cag"].toInt();
    _enableColors.clear();
    for (std::string key : block["c"].to<std::vector<std::string>>()) {
        // Both "b3" and "3" give 3, and ids outside 1 to `BALLS_COUNT` are dropped. A colour
        // listed twice is kept twice and so drawn twice as often.
        const int color = toInt32(parseInt(key.starts_with('b') ? key.substr(1) : key));
        if (color >= 1 && color <= GameConfig::BALLS_COUNT) {
            _enableColors.push_back(color);
        }
    }
}

int AutomatchChecker::tryFixAutomatch(GridPoint position, const Grid<int>& colors, std::optional<GridPoint> entry) {
    if (ColorsGenerator::isControlAutomatchDisabled()) {
        return ColorsGenerator::getColorsByProbability();
    }
    // `drawEnabledColor` indexes the list, so an empty one must not get past here.
    if (!_enableColors.empty() && isNeedAutomatch()) {
        return tryCreateAutomatchColor(position, colors);
    }
    const int color = tryCreateNotAutomatchColor(position, colors);
    // `erase` uses the mark up for this one chip, even when the test after it fails and the chip
    // goes on to the check for a barred colour.
    if (entry && _loosened.erase({entry->x, entry->y}) > 0 && isAloneWithoutLine(color, position, colors)) {
        return ColorsGenerator::getColorsByProbability();
    }
    return entry && isBarred(*entry, color) ? avoidBarredColor(color, position, colors, *entry) : color;
}

void AutomatchChecker::noteAutomaticLines(const std::vector<std::vector<Ref<BallMobile>>>& lines) {
    for (const auto& line : lines) {
        if (line.empty()) {
            continue;
        }
        const int color = line.front()->colorId();
        std::vector<Cell> cells;
        for (const auto& ball : line) {
            cells.emplace_back(ball->position().x, ball->position().y);
        }
        // The cells are part of the key, so the same line has to give them in the same order
        // whichever ball comes first.
        std::ranges::sort(cells);
        // The first and second time end here; the third and each later one until the rest go on.
        if (++_lineRepeats[{color, cells}] < REPEATS_OF_A_LINE) {
            continue;
        }
        for (const auto& ball : line) {
            const auto& entry = ball->spawnEntry();
            if (!entry) {
                continue;
            }
            std::set<int>& barred = _barredColors[{entry->x, entry->y}];
            if (barred.insert(color).second) {
                FieldMobile::log("AutomatchChecker: a line came again, colorId =", color,
                                 "barred at the spawn point entering", entry->x, entry->y);
            } else if (std::ssize(barred) >= ColorsGenerator::drawableColorCount()) {
                // The colour was barred here already and the point has as many barred colours as
                // can be drawn, so its next chip may choose freely.
                _loosened.insert({entry->x, entry->y});
            }
        }
    }
}

// The three go together: a bar or mark that outlived its counts would steer chips by lines that no
// longer count.
void AutomatchChecker::forgetLines() {
    _lineRepeats.clear();
    _barredColors.clear();
    _loosened.clear();
}

bool AutomatchChecker::isAloneWithoutLine(int color, GridPoint position, const Grid<int>& colors) {
    return std::ranges::all_of(ColorsGenerator::drawableColorSet(),
                               [&](int other) { return other == color || completesLine(position, colors, other); });
}

bool AutomatchChecker::isBarred(GridPoint entry, int color) const {
    const auto barred = _barredColors.find({entry.x, entry.y});
    return barred != _barredColors.end() && barred->second.contains(color);
}

// Every colour that can come is tried; one that completes a line where the chip lands is taken when no other avoids
// one, since that line changes the neighbours that left a single colour. When every colour is barred the chip keeps
// the colour of the avoiding search.
int AutomatchChecker::avoidBarredColor(int color, GridPoint position, const Grid<int>& colors, GridPoint entry) const {
    std::set<int> tried{color};
    std::optional<int> completing;
    // Say 1, 2 and 3 can come, 1 and 3 are barred and 2 completes a line. Drawing 2 stores it as
    // `completing`, drawing 3 fills `tried`, and the next draw is a repeat, so 2 is returned.
    for (int other = color;;) {
        other = ColorsGenerator::getColorsByProbability(other);
        if (!isBarred(entry, other)) {
            if (!completesLine(position, colors, other)) {
                return other;
            }
            completing = completing.value_or(other);
        }
        if (isEveryColorTried(tried, other, ColorsGenerator::drawableColorCount())) {
            return completing.value_or(color);
        }
    }
}

bool AutomatchChecker::isNeedAutomatch() {
    const int step = _startUserSteps - Main::userModel()->moves();
    const bool isEnding = context().level().endGameInitialized;
    // The first question on a new step clears its count and sets a new allowance: with a
    // `_massCount` of 3 that is 1, 2 or 3 lines, and with 0 it is 1.
    if (std::exchange(_currentStep, step) != step) {
        _currentCount = 0;
        _currentMassCount = isEnding ? _countAfterEndGame : toInt32(Chance::random() * _massCount) + 1;
    }
    // A start step of 5 and a `_timeOut` of 3 make steps 5, 8 and 11 due. A `_timeOut` of 0 leaves
    // step 5 alone and must be tested before the remainder is taken.
    const bool isDue =
        step == _startStep || (_timeOut != 0 && step > _startStep && (step - _startStep) % _timeOut == 0);
    // In the end game lines may go on after the level's budget is spent, up to
    // `_countAfterEndGame` on a step, but the step still has to be due.
    return isDue &&
           ((_currentCount < _currentMassCount && _maxCount > 0) || (isEnding && _currentCount < _countAfterEndGame));
}

int AutomatchChecker::tryCreateAutomatchColor(GridPoint position, const Grid<int>& colors) {
    const auto distinct = std::ssize(std::set(_enableColors.begin(), _enableColors.end()));
    std::set<int> tried;
    int color = drawEnabledColor();
    while (!completesLine(position, colors, color)) {
        color = drawEnabledColor();
        // A repeated colour has failed the line test before, so what is returned here completes no
        // line, and neither the budget nor the step's count is charged.
        if (isExhausted(tried, color, static_cast<int>(distinct))) {
            return color;
        }
    }
    _maxCount = std::max(_maxCount - 1, 0);
    ++_currentCount;
    FieldMobile::log("AutomatchChecker: create automatch colorId =", color);
    return color;
}

// The first draw is free; each later one passes the colour just rejected, so that the generator
// gives another if it can. With a single drawable colour the repeat ends the search and that
// colour is returned, line or not.
int AutomatchChecker::tryCreateNotAutomatchColor(GridPoint position, const Grid<int>& colors) const {
    std::set<int> tried;
    int color = ColorsGenerator::getColorsByProbability();
    while (completesLine(position, colors, color)) {
        color = ColorsGenerator::getColorsByProbability(color);
        if (isEveryColorTried(tried, color, ColorsGenerator::drawableColorCount())) {
            break;
        }
    }
    return color;
}

int AutomatchChecker::drawEnabledColor() const {
    return _enableColors[toUint32(Chance::random() * static_cast<double>(_enableColors.size()))];
}

} // namespace skyrowan
