/*
 * Turns the column strings of a level into a starting colour for the cells of its field. The text
 * is parsed into stacks of symbols, which yield two grids: the colours that the map fixes and the
 * cells that can match. A Layout is then filled cell by cell with random colours, and gives way to
 * a fresh one when a cell finds no colour that avoids a line. The number of colours,
 * GameConfig::BALLS_COUNT, is shared state that generateField sets before the first draw.
 */
#include "game/field/match/colors/FieldGenerator.h"

#include "foundation/MathRandom.h"
#include "game/field/model/FieldConfig.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"

#include <algorithm>
#include <cctype>

namespace skyrowan {

namespace {

constexpr int DRAWS_PER_CELL = 10;
constexpr int MOST_RESTARTS = 500;

FieldGenerator::Stacks stacksOf(const std::vector<std::string>& columns) {
    FieldGenerator::Stacks stacks(FieldConfig::ofGame()->fieldSize);
    for (int x = 0; x < std::ssize(columns); ++x) {
        int y = 0;
        for (const std::string& cell : FieldConverter::getColumnsFromString(columns[x])) {
            stacks.set({x, y++}, FieldConverter::getElementsFromString(cell));
        }
    }
    return stacks;
}

int presetOf(const FieldConverter::Texts& stack) {
    for (std::string symbol : stack) {
        if (GameConfig::doesElementHaveColor(symbol)) {
            // The colour is what is left once the letters are gone, so "b3" would give 3. A symbol
            // that leaves no positive number is passed over for the next in the stack.
            std::erase_if(symbol, [](unsigned char character) { return std::isalpha(character); });
            if (const int color = toInt32(parseNumber(symbol)); color > 0) {
                return color;
            }
        }
    }
    return 0;
}

/// One attempt to fill the field.
struct Layout {
    const Grid<int>& presets;
    const Grid<bool>& matchable;
    Grid<int> colors{presets.size()};

    int draw(GridPoint cell) const {
        if (presets[cell] > 0) {
            return presets[cell];
        }
        // The preset below is excluded first, then the one above, which has to be looked up
        // because that cell is not filled yet; without either, the colour just drawn below is
        // excluded.
        const int preset = presets[cell.below()] > 0 ? presets[cell.below()] : presets[cell.above()];
        return FieldGenerator::getRandomColor(preset > 0 ? preset : colors[cell.below()]);
    }

    bool endsLine(GridPoint cell, GridPoint back) const {
        const auto isInLine = [&](GridPoint other) { return matchable[other] && colors[other] == colors[cell]; };
        return isInLine(cell) && isInLine(cell + back) && isInLine(cell + back + back);
    }

    /// The cell's colour makes no line with the cells to its left or below it, which are filled already.
    bool checkFieldGeneration(GridPoint cell) const { return !endsLine(cell, {-1, 0}) && !endsLine(cell, {0, -1}); }

    // Leaves a colour in the cell even when it fails: the eleventh draw goes unchecked.
    bool fillCell(GridPoint cell) {
        for (int attempt = 0; attempt < DRAWS_PER_CELL; ++attempt) {
            colors.set(cell, draw(cell));
            if (checkFieldGeneration(cell)) {
                return true;
            }
        }
        colors.set(cell, draw(cell));
        return false;
    }
};

} // namespace

Grid<int> FieldGenerator::generateField(int, const std::vector<std::string>& columns) {
    GameConfig::BALLS_COUNT = context().flags().currentLevel->ballsCount();
    const Stacks stacks = stacksOf(columns);
    const Grid<int> presets = getPresetedBalls(stacks);
    const Grid<bool> matchable = getCombinatedMatrix(stacks);
    for (int restarts = 0;; ++restarts) {
        Layout layout{presets, matchable};
        const bool takesAny = restarts == MOST_RESTARTS;
        // fillCell stands before takesAny so that the last layout, after 500 discarded ones, still
        // draws its colours.
        if (std::ranges::all_of(presets.points(), [&](GridPoint cell) { return layout.fillCell(cell) || takesAny; })) {
            return layout.colors;
        }
    }
}

int FieldGenerator::getRandomColor(int excludedColor) {
    const int count = std::max(GameConfig::BALLS_COUNT, 1);
    int color = 0;
    do {
        // With five colours, a 0 from the random gives 2 and a 4 gives (1 + 4) % 5 + 1 = 1. The
        // test of count ends the loop where the excluded colour is the sole one.
        color = (1 + context().level().rand()->nextInt(count)) % count + 1;
    } while (color == excludedColor && count > 1);
    return color;
}

Grid<int> FieldGenerator::getPresetedBalls(const Stacks& stacks) {
    Grid<int> presets(stacks.size());
    for (const GridPoint cell : stacks.points()) {
        presets.set(cell, presetOf(stacks[cell]));
    }
    return presets;
}

Grid<bool> FieldGenerator::getCombinatedMatrix(const Stacks& stacks) {
    Grid<bool> matchable(stacks.size());
    for (const GridPoint cell : stacks.points()) {
        matchable.set(cell, std::ranges::any_of(stacks[cell], GameConfig::isElementCombinated));
    }
    return matchable;
}

} // namespace skyrowan
