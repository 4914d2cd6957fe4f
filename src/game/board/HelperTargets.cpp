/*
 * Picks the chips that a set of strikes will aim at, one for each entry of the types asked for.
 * Each attempt draws a kind by chance, then looks for a chip of it: strikes with an area go to a
 * cell that covers the most of that kind, the others to a random match. When no kind is drawn or
 * nothing matches, a free ball is taken instead. All attempts of one call share a Search, whose
 * set of drawn chips keeps a chip from being picked twice.
 */
#include "game/board/HelperTargets.h"

#include "engine/time/Chance.h"
#include "game/board/Blasts.h"
#include "game/board/Cell.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/FreeBalls.h"
#include "game/board/HelperMaxTargetsCountChecker.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

namespace skyrowan {
namespace {

// The lists say which layer of the board a kind is looked for on; a kind in none of them is looked
// for among the blockers.
constexpr std::string_view BALL_KINDS[] = {"tt", "tl", "tg", "tcb", "tmb"};
constexpr std::string_view GLASS_KINDS[] = {"tsg", "tgl"};
constexpr std::string_view DROP_PATH_KINDS[] = {"tpd", "ig"};
constexpr std::string_view HIDDEN_KINDS[] = {"tsr", "tsrc"};
/// Enough for any board; a search that needs more has stopped finding anything new.
constexpr int MAX_DRAWS = 4096;

template <std::size_t N>
bool isIn(const std::string_view (&kinds)[N], std::string_view kind) {
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

bool isHorizontalLine(std::string_view type) {
    return type == ChipKinds::COMB_4X_HORIZONTAL || type == ChipKinds::LINE_DESTROYER_HORIZONTAL ||
           type == ChipKinds::COMB_4X_LIMITED_HORIZONTAL;
}

bool isVerticalLine(std::string_view type) {
    return type == ChipKinds::COMB_4X_VERTICAL || type == ChipKinds::LINE_DESTROYER_VERTICAL ||
           type == ChipKinds::COMB_4X_LIMITED_VERTICAL;
}

bool isDropItem(const Chip* chip) {
    return chip && (chip->type == ChipKinds::INGRADIENT || chip->type == ChipKinds::PUZZLE_DROP);
}

/// Takes entries at random, each once, until one passes.
template <class Entry, class Passes>
Entry takeRandomly(std::vector<Entry> pool, const Passes& passes) {
    // The pool is the function's own copy, so entries can be struck off freely. Each failed entry
    // is gone for good, which bounds the loop, and an empty result, without a chip, means that
    // none passed.
    while (!pool.empty()) {
        const auto index = static_cast<std::size_t>(Chance::random() * static_cast<double>(pool.size()));
        Entry entry = pool[index];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        if (passes(entry)) {
            return entry;
        }
    }
    return {};
}

} // namespace

// What the attempts of one draw share. It holds the board by reference, so it must not outlive the
// call.
struct HelperTargets::Search {
    const Board& board;
    std::set<const Chip*> drawn;
    bool needBlockers = false;

    bool isDrawn(const Chip* chip) const { return drawn.contains(chip); }
};

HelperTargets::HelperTargets(Value targetProbability, int chargeColour, int ballsCount, KindDraw drawKind)
    : _targetProbability(std::move(targetProbability)), _chargeColour(chargeColour), _ballsCount(ballsCount),
      _drawKind(std::move(drawKind)) {}

HelperTargets::Category HelperTargets::categoryOf(std::string_view kind, bool needBlockers) {
    // Without needBlockers any kind, even one of the glass or hidden lists, is matched against the
    // balls alone.
    if (!needBlockers || isIn(BALL_KINDS, kind)) {
        return Category::Balls;
    }
    if (isIn(GLASS_KINDS, kind)) {
        return Category::Glass;
    }
    if (isIn(DROP_PATH_KINDS, kind)) {
        return Category::DropPath;
    }
    return isIn(HIDDEN_KINDS, kind) ? Category::Hidden : Category::Blockers;
}

std::vector<HelperTargets::Target> HelperTargets::draw(const Board& board, const std::vector<std::string>& types,
                                                       bool needBlockers, bool needSimple) const {
    std::vector<Target> targets;
    Search search{.board = board, .needBlockers = needBlockers};
    std::set<int> takenRows;
    std::set<int> takenColumns;
    for (int draws = 0; targets.size() < types.size() && draws < MAX_DRAWS; ++draws) {
        // The index moves on only when a target is accepted, so a refused draw tries the same type
        // again and targets[i] always belongs to types[i]. The result can be shorter than the
        // types.
        const std::string& type = types[targets.size()];
        const Found found = drawOne(type, search);
        if (!found.chip) {
            // One miss proves little, since the attempt tried a single random kind. The loop goes
            // on while some other kind or the fallback could still give a chip.
            if (!canStillDraw(type, search)) {
                break;
            }
            continue;
        }
        // Recorded before the checks below, so that a chip they refuse isn't offered again, to
        // this type or a later one. Otherwise the loop could keep drawing it until the draws ran
        // out.
        search.drawn.insert(found.chip);
        if (needSimple && found.chip->type != ChipKinds::SIMPLE) {
            continue;
        }
        // Two lines in the same direction never share a row or column. After a horizontal one at x
        // 2, y 5, another at x 6, y 5 is refused, while a vertical one in column 2 is still
        // allowed. Types that are no line skip the test.
        std::set<int>* taken = isHorizontalLine(type) ? &takenRows : isVerticalLine(type) ? &takenColumns : nullptr;
        const int line = isHorizontalLine(type) ? found.chip->position.y : found.chip->position.x;
        if (taken && !taken->insert(line).second) {
            continue;
        }
        targets.push_back(found.target);
    }
    return targets;
}

HelperTargets::Found HelperTargets::drawOne(const std::string& type, Search& search) const {
    // Without a map of probabilities the kind stays empty, which leads straight to the fallback.
    const std::string kind = _targetProbability.isMap() ? _drawKind() : std::string();
    Found found;
    if (!kind.empty()) {
        found = Blasts::area(type) ? drawBestCell(type, kind, search) : drawAmong(kind, search);
    }
    return found.chip ? found : drawFallback(type, search);
}

HelperTargets::Found HelperTargets::drawAmong(const std::string& kind, Search& search) const {
    return takeRandomly(candidatesOf(search.board, kind, search.needBlockers),
                        [&search](const Found& found) { return !search.isDrawn(found.chip); });
}

HelperTargets::Found HelperTargets::drawBestCell(const std::string& type, const std::string& kind,
                                                 Search& search) const {
    const Board& board = search.board;
    const auto offsets = Blasts::area(type);
    if (!offsets) {
        return {};
    }
    HelperMaxTargetsCountChecker best;
    for (const GridPoint cell : board.cells.points()) {
        const Cell* place = board.cells[cell];
        // An empty place can't be the centre of a blast, but covered cells may lie off the board,
        // as countUnder passes over those.
        if (!place || place->empty) {
            continue;
        }
        std::vector<GridPoint> covered;
        for (const GridPoint offset : *offsets) {
            covered.push_back({cell.x + offset.x, cell.y + offset.y});
        }
        best.checkCurrentLessThenNew(countUnder(board, covered, kind, search.needBlockers), cell.x, cell.y);
    }
    // A best count of 0 means that no blast would cover the kind, even though the checker has kept
    // all the cells that tie at 0.
    if (!best.hasMaxCount()) {
        return {};
    }
    while (const auto cell = best.randomMaxCountPosition()) {
        // The target is what stands on the centre, the ball before the blocker, and it needn't be
        // of the wanted kind itself. Chips drawn earlier still add to the counts; only a centre
        // chip that was drawn is turned down.
        Found found{board.balls[*cell], {*cell, BoosterStrikes::BALL}};
        if (!found.chip) {
            found = {board.blockers[*cell], {*cell, BoosterStrikes::BLOCKER}};
        }
        if (!found.chip) {
            return {};
        }
        if (!search.isDrawn(found.chip)) {
            return found;
        }
    }
    return {};
}

HelperTargets::Found HelperTargets::drawFallback(const std::string& type, Search& search) const {
    const Board& board = search.board;
    const FreeBalls::Cells free = FreeBalls::of(board.balls, board.blockers);
    // Any type but a bomb takes a free ball of any colour that hasn't been drawn yet.
    if (type != ChipKinds::BOMB) {
        std::vector<GridPoint> left;
        std::ranges::copy_if(free, std::back_inserter(left),
                             [&](GridPoint cell) { return !search.isDrawn(board.balls[cell]); });
        if (left.empty()) {
            return {};
        }
        const GridPoint cell = left[FreeBalls::pick(Chance::random(), left.size())];
        return {board.balls[cell], {cell, BoosterStrikes::BALL}};
    }
    // Bombs spread over the colours: with a charge colour of 1 and a drawn free ball of colour 3,
    // balls of colours 1 and 3 are both refused.
    std::set<int> colours{_chargeColour};
    Candidates pool;
    for (const GridPoint cell : free) {
        const Chip* ball = board.balls[cell];
        if (search.isDrawn(ball)) {
            colours.insert(ball->colorId);
        } else if (ball->colorId >= 0 && ball->colorId <= _ballsCount) {
            // The upper bound is included: with a _ballsCount of 4, colours 0 to 4 can be picked.
            pool.push_back({ball, {cell, BoosterStrikes::BALL}});
        }
    }
    // Colours are tested after the loop has ended, because a drawn ball found late in it also
    // rules out balls of its colour that were pooled earlier.
    return takeRandomly(pool, [&colours](const Found& found) { return !colours.contains(found.chip->colorId); });
}

bool HelperTargets::canStillDraw(const std::string& type, Search& search) const {
    if (drawFallback(type, search).chip) {
        return true;
    }
    for (const auto& [kind, weight] : _targetProbability.members()) {
        // A kind with a weight below 1, such as 0.5, isn't tried, so it can't keep the search
        // going.
        if (weight.toNumber() >= 1) {
            Search probe = search;
            const Found found = Blasts::area(type) ? drawBestCell(type, kind, probe) : drawAmong(kind, probe);
            // The chip is only proof that a draw can succeed; it isn't added to the drawn ones,
            // and the next attempt may pick another.
            if (found.chip) {
                return true;
            }
        }
    }
    return false;
}

HelperTargets::Candidates HelperTargets::candidatesOf(const Board& board, const std::string& kind,
                                                      bool needBlockers) const {
    switch (categoryOf(kind, needBlockers)) {
    case Category::Balls:
        return ofKind(board.balls, kind, BoosterStrikes::BALL);
    case Category::Glass:
        // The strike is aimed at the ball above the glass, not at the glass.
        return ballsOnGlassOfKind(board, kind);
    case Category::DropPath:
        // For drop paths and hidden objects the kind has done its work by choosing the category;
        // the candidates aren't matched against it.
        return onDropPaths(board);
    case Category::Hidden:
        return onHiddenObjects(board);
    case Category::Blockers:
        return ofKind(board.blockers, kind, BoosterStrikes::BLOCKER);
    }
    return {};
}

int HelperTargets::countUnder(const Board& board, const std::vector<GridPoint>& cells, const std::string& kind,
                              bool needBlockers) const {
    const Category category = categoryOf(kind, needBlockers);
    std::set<const Chip*> listed;
    // Gathered once for the whole board, so that the loop below has only to look each chip up.
    if (category == Category::DropPath || category == Category::Hidden) {
        for (const Found& found : category == Category::DropPath ? onDropPaths(board) : onHiddenObjects(board)) {
            listed.insert(found.chip);
        }
    }
    const auto isListed = [&listed](const Chip* chip) { return chip && listed.contains(chip); };
    const auto hasKind = [&kind](const Chip* chip) { return chip && chip->typeId == kind; };
    int count = 0;
    for (const GridPoint cell : cells) {
        if (!board.cells.contains(cell)) {
            continue;
        }
        switch (category) {
        case Category::Balls:
            count += hasKind(board.balls[cell]) ? 1 : 0;
            break;
        case Category::Glass:
            // Glass counts here even with no ball on it, whereas ballsOnGlassOfKind needs the ball
            // as its target.
            count += hasKind(board.glasses[cell]) ? 1 : 0;
            break;
        case Category::DropPath:
            // A ball and a blocker on the same cell count separately, so one cell can add 2.
            count += (isListed(board.balls[cell]) ? 1 : 0) + (isListed(board.blockers[cell]) ? 1 : 0);
            break;
        case Category::Hidden:
            count += isListed(board.balls[cell]) ? 1 : 0;
            break;
        case Category::Blockers:
            count += (hasKind(board.blockers[cell]) ? 1 : 0) + (hasKind(board.markers[cell]) ? 1 : 0);
            break;
        }
    }
    return count;
}

HelperTargets::Candidates HelperTargets::ofKind(const Grid<Chip*>& grid, std::string_view kind, BoosterStrikes::On on) {
    Candidates found;
    for (const GridPoint cell : grid.points()) {
        // Kinds are compared with typeId, while the tests for drop items and holes read type.
        if (const Chip* chip = grid[cell]; chip && chip->typeId == kind) {
            found.push_back({chip, {cell, on}});
        }
    }
    return found;
}

HelperTargets::Candidates HelperTargets::ballsOnGlassOfKind(const Board& board, std::string_view kind) {
    Candidates found;
    for (const GridPoint cell : board.glasses.points()) {
        const Chip* glass = board.glasses[cell];
        if (glass && glass->typeId == kind && board.balls[cell]) {
            found.push_back({board.balls[cell], {cell, BoosterStrikes::BALL}});
        }
    }
    return found;
}

HelperTargets::Candidates HelperTargets::onDropPaths(const Board& board) {
    // The lowest row that a drop item still has to pass, by column; without drop items every row counts.
    std::map<int, int> dropRows;
    for (const GridPoint cell : board.balls.points()) {
        if (isDropItem(board.balls[cell])) {
            // Of several drop items in a column the greatest y is kept: with items at y 3 and y 6,
            // the cells from y 0 to 5 are on the path. An item in row 0 leaves nothing before it.
            dropRows[cell.x] = std::max(dropRows[cell.x], cell.y);
        }
    }
    const bool anyDrop = !dropRows.empty();
    const auto onPath = [&](GridPoint cell) {
        const auto row = dropRows.find(cell.x);
        // As soon as one drop item is on the board, columns without any offer no candidates.
        return !anyDrop || (row != dropRows.end() && cell.y < row->second);
    };
    Candidates found;
    for (const GridPoint cell : board.balls.points()) {
        // The drop items themselves are never targets, even where one lies on another's path.
        if (const Chip* ball = board.balls[cell]; ball && !isDropItem(ball) && onPath(cell)) {
            found.push_back({ball, {cell, BoosterStrikes::BALL}});
        }
        if (const Chip* blocker = board.blockers[cell]; blocker && blocker->type != ChipKinds::WHOLE && onPath(cell)) {
            found.push_back({blocker, {cell, BoosterStrikes::BLOCKER}});
        }
    }
    return found;
}

HelperTargets::Candidates HelperTargets::onHiddenObjects(const Board& board) {
    Candidates found;
    for (const GridPoint cell : board.hiddenObjects) {
        const Chip* glass = board.glasses[cell];
        // A hidden object yields a target only while special glass still lies on its cell and a
        // ball stands there to be struck.
        if (glass && glass->type == ChipKinds::SPECIAL_GLASS && board.balls[cell]) {
            found.push_back({board.balls[cell], {cell, BoosterStrikes::BALL}});
        }
    }
    return found;
}

} // namespace skyrowan
