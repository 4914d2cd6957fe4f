/*
 * Picks the records that a booster strikes, then says, as a strike falls, what becomes of its
 * chip. A candy bomb goes through candyBomb, candyBombStrikes and then boosterStrike for each
 * strike; a line booster goes through lineSweep, timeSweep and then boosterStrike. The class holds
 * no state: lists and verdicts are returned, while marks such as activated, noScoresForBall and
 * blower are written on the chips' records. The lists hold plain pointers, so the records must
 * outlive them.
 */
#include "game/board/BoosterStrikes.h"

#include "game/board/Blows.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <algorithm>
#include <cstdlib>

namespace skyrowan {

namespace {

// Cells off the grid are left out, so a centre at the corner (0, 0) gives (0, 0), (0, 1), (1, 0)
// and (1, 1), in that order.
std::vector<GridPoint> squareAbout(const Grid<Chip*>& cells, GridPoint centre) {
    std::vector<GridPoint> square;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (cells.contains(centre + GridPoint{dx, dy})) {
                square.push_back(centre + GridPoint{dx, dy});
            }
        }
    }
    return square;
}

/// A net holds its ball: the strike takes the net.
bool standsForItsCell(const Chip* blocker) {
    return blocker && (blocker->type == ChipKinds::NET || blocker->type == ChipKinds::NET_CLONE);
}

} // namespace

std::vector<BoosterStrikes::Strike> BoosterStrikes::square(const Board& board, GridPoint centre) {
    std::vector<Strike> strikes;
    for (const GridPoint cell : squareAbout(board.balls, centre)) {
        // A cell gives one strike at most: a blocker keeps this strike off the ball and the glass
        // that share its cell, and a cell with none of the three gives nothing.
        if (board.blockers[cell]) {
            strikes.push_back({cell, BLOCKER});
        } else if (board.balls[cell]) {
            strikes.push_back({cell, BALL});
        } else if (board.glasses[cell]) {
            strikes.push_back({cell, GLASS});
        }
    }
    return strikes;
}

BoosterStrikes::BombBlast BoosterStrikes::candyBomb(const Board& board, GridPoint centre) {
    BombBlast blast{.struck = square(board, centre)};
    for (const Strike& strike : blast.struck) {
        if (Chip* ball = strike.on == BALL ? board.balls[strike.cell] : nullptr) {
            // A ball that shares its cell with a blocker has a BLOCKER strike and never gets here,
            // so its record is left alone. The ball aimed at and those in a matched run keep their
            // scores.
            if (strike.cell != centre && !ball->inLine) {
                ball->noScoresForBall = true;
            }
            if (ball->type == ChipKinds::BOMB) {
                ball->activated = true;
                // The armed bomb stays in struck but not in blown, so candyBombStrikes makes no
                // strike for it.
                continue;
            }
        }
        blast.blown.push_back(strike);
    }
    // In a full square struck runs from the centre's (-1, -1) neighbour to its (1, 1) neighbour,
    // so the blows begin at (1, 1).
    std::ranges::reverse(blast.blown);
    return blast;
}

std::vector<BoosterStrikes::Timed> BoosterStrikes::candyBombStrikes(const Board& board, const BombBlast& blast) {
    std::vector<Timed> strikes;
    for (const Strike& strike : blast.blown) {
        const Grid<Chip*>& records = strike.on == BALL      ? board.balls
                                     : strike.on == BLOCKER ? board.blockers
                                                            : board.glasses;
        // The list is tested before this strike joins it, so the first gets false and the later
        // ones true; wait stays 0 for them all.
        strikes.push_back({.strike = strike, .chip = records[strike.cell], .withThePrevious = !strikes.empty()});
    }
    return strikes;
}

// itemDestroyer does not repeat this test, so it is for the caller to ask before aiming.
bool BoosterStrikes::itemDestroyerRefuses(const Chip& ball) {
    return ball.type == ChipKinds::INGRADIENT || ball.type == ChipKinds::PUZZLE_DROP;
}

BoosterStrikes::Does BoosterStrikes::itemDestroyer(const Timed& strike) {
    Chip* target = strike.chip;
    // Tested before anything is written, so that a bomb already destroyed is not armed below.
    if (!target || target->destroyed) {
        return Does::MISSES;
    }
    if (strike.strike.on != BALL) {
        return Does::BLOWS;
    }
    if (target->type == ChipKinds::BOMB) {
        target->activated = true;
    }
    return Does::TAKES_OFF;
}

BoosterStrikes::Does BoosterStrikes::helperLanding(const Chip& helpersChip, std::optional<On> target, bool replaces) {
    // An empty target equals neither BLOCKER nor BALL, so it falls through to MISSES, as GLASS
    // does.
    if (target == BLOCKER) {
        return Does::BLOWS;
    }
    if (target != BALL) {
        return Does::MISSES;
    }
    // Replacing is tested first, so a colour bomb whose skill replaces takes the ball's place
    // instead of pairing with it.
    return replaces ? Does::REPLACES : helpersChip.type == ChipKinds::BOMB ? Does::PAIRS : Does::BLOWS;
}

BoosterStrikes::Does BoosterStrikes::helperStrike(const Timed& landing, bool replaces) {
    // The landing must name its striker, which is read without a test; the strikes made by
    // lineSweep and candyBombStrikes name none.
    return helperLanding(*landing.striker, landing.strike.on, replaces);
}

std::vector<GridPoint> BoosterStrikes::squareMarks(const Board& board, GridPoint centre) {
    std::vector<GridPoint> marks;
    for (const GridPoint cell : squareAbout(board.balls, centre)) {
        const Chip* blocker = board.blockers[cell];
        const bool isSolid = blocker && blocker->type != ChipKinds::WHOLE && blocker->type != ChipKinds::FORM;
        // Glass alone earns no mark, and a ball earns one even where a hole or a form shares its
        // cell.
        if (board.balls[cell] || isSolid) {
            marks.push_back(cell);
        }
    }
    return marks;
}

std::vector<BoosterStrikes::Strike> BoosterStrikes::line(const Board& board, bool sweepsRows, int line) {
    std::vector<Strike> strikes;
    const int size = board.balls.size();
    for (int x = 0; x < size; ++x) {
        for (int y = size - 1; y >= 0; --y) {
            // On a board of 9, row 3 gives (0, 3) to (8, 3), and column 3 gives (3, 8) down to (3,
            // 0). A line outside the board matches no cell and gives an empty list.
            if ((sweepsRows ? y : x) != line) {
                continue;
            }
            const Chip* blocker = board.blockers[{x, y}];
            // A ball under a net fails this test and falls to the branch below, which strikes the
            // net; under another kind of blocker the ball itself is struck.
            if (!standsForItsCell(blocker) && board.balls[{x, y}]) {
                strikes.push_back({{x, y}, BALL});
            } else if (blocker && blocker->type != ChipKinds::WHOLE) {
                strikes.push_back({{x, y}, BLOCKER});
            }
        }
    }
    return strikes;
}

std::vector<BoosterStrikes::Timed> BoosterStrikes::lineSweep(const Board& board, bool sweepsRows, int line,
                                                             bool reversed) {
    std::vector<Timed> sweep;
    for (const Strike& strike : BoosterStrikes::line(board, sweepsRows, line)) {
        Chip* chip = strike.on == BALL ? board.balls[strike.cell] : board.blockers[strike.cell];
        // Inserting at the front turns the order round, so a reversed row starts from its right
        // end.
        sweep.insert(reversed ? sweep.begin() : sweep.end(), Timed{strike, chip});
    }
    return sweep;
}

void BoosterStrikes::timeSweep(std::vector<Timed>& sweep, bool sweepsRows, int size, double perCell) {
    std::vector<GridPoint> cells;
    for (const Timed& timed : sweep) {
        // The chip's present position is read, not the cell it was aimed on, because it may have
        // moved since lineSweep. Each entry must have a chip, as those of lineSweep do.
        cells.push_back(timed.chip->position);
    }
    const std::vector<double> waits = lineWaits(cells, sweepsRows, size, perCell);
    for (std::size_t index = 0; index < sweep.size(); ++index) {
        sweep[index].wait = waits[index];
    }
}

BoosterStrikes::Does BoosterStrikes::boosterStrike(const Timed& strike) {
    Chip& chip = *strike.chip;
    if (chip.destroyed) {
        return Does::MISSES;
    }
    if (chip.type == ChipKinds::BOMB) {
        // The bomb returns here, before the blower is written, so its record does not name the
        // booster.
        chip.activated = true;
        return Does::ARMS;
    }
    if (strike.strike.on == BALL && Blows::isStruckOnBoard(chip)) {
        chip.blower = ChipKinds::BOOSTER_BLOWER;
    }
    return Does::BLOWS;
}

std::vector<double> BoosterStrikes::lineWaits(const std::vector<GridPoint>& cells, bool sweepsRows, int size,
                                              double perCell) {
    std::vector<double> waits;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const GridPoint cell = cells[index];
        if (index == 0) {
            // In a column on a board of 9, a first chip at y = 6 has 9 - 6 - 1 = 2 cells above it
            // and waits 2 * perCell.
            waits.push_back((sweepsRows ? cell.x : size - cell.y - 1) * perCell);
            continue;
        }
        const GridPoint before = cells[index - 1];
        // The larger of the two distances counts: from x = 2 to x = 5 in one row, the wait is 3 *
        // perCell.
        waits.push_back(std::max(std::abs(cell.x - before.x), std::abs(cell.y - before.y)) * perCell);
    }
    return waits;
}

} // namespace skyrowan
