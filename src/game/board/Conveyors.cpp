/*
 * Turns map symbols into lines of cells, counts queue passes until a move is due, and plays that
 * move. A pass that returns MOVES raises the moving flag, so `move` has to follow: its reply on
 * the main clock lowers the flag, and until then further passes are dropped.
 */
#include "game/board/Conveyors.h"

#include "engine/core/Numbers.h"
#include "game/board/Chip.h"
#include "game/board/Timeline.h"

#include <cstdlib>

namespace skyrowan {

namespace {

// Diagonal cells do not count, and a cell counts as beside itself, so the chip of a one-cell line
// slides in place.
bool isBesideOrSame(GridPoint a, GridPoint b) {
    return (a.x == b.x && std::abs(a.y - b.y) <= 1) || (a.y == b.y && std::abs(a.x - b.x) <= 1);
}

/// The chip slides to a neighbour, or fades out at one end of its line and in at the other.
void goOn(const std::shared_ptr<Conveyors::Carried>& chip, bool slides, Timeline& timeline) {
    // The mark is lifted only by the timeline call of the branch taken below; each call holds the
    // shared pointer, so the chip outlives its wait.
    chip->record().isMoved = true;
    if (slides) {
        chip->slide();
        timeline.after(Conveyors::SLIDE_SECONDS, [chip] { chip->record().isMoved = false; });
        return;
    }
    chip->fadeOut();
    timeline.after(Conveyors::FADE_OUT_SECONDS, [chip] {
        chip->standInItsCell();
        chip->record().isMoved = false;
    });
    chip->fadeIn();
}

} // namespace

// Splits at the first separator: "j1_2" gives "j1" and 2, while "j1" alone gives -1.
std::pair<std::string, int> Conveyors::readPart(std::string_view symbol) {
    const std::size_t separator = symbol.find(SEPARATOR);
    if (separator == std::string_view::npos) {
        return {std::string(symbol), -1};
    }
    return {std::string(symbol.substr(0, separator)), toInt32(parseInt(symbol.substr(separator + 1)))};
}

void Conveyors::addPart(GridPoint cell, std::string_view symbol) {
    const auto [id, index] = readPart(symbol);
    // The lookup creates the line even when the symbol has no index, so `_lines` may hold an empty
    // line.
    Line& line = _lines[id];
    if (index < 0) {
        return;
    }
    if (index >= std::ssize(line)) {
        line.resize(static_cast<std::size_t>(index) + 1, GridPoint{0, 0});
    }
    line[static_cast<std::size_t>(index)] = cell;
}

void Conveyors::start(int interval) {
    _passes = START_MOVE_COUNT;
    _interval = interval;
}

Conveyors::Pass Conveyors::pass() {
    if (_moving) {
        return Pass::DROPPED;
    }
    // An empty board does not count passes. With an interval of 3, two passes are still and the
    // third moves.
    if (_lines.empty() || ++_passes < _interval) {
        return Pass::STILL;
    }
    _passes = START_MOVE_COUNT;
    _moving = true;
    return Pass::MOVES;
}

std::vector<Conveyors::Step> Conveyors::steps() const {
    std::vector<Step> steps;
    for (const auto& [id, line] : _lines) {
        for (std::size_t index = 0; index < line.size(); ++index) {
            // The remainder wraps the last cell to the first. For (4,2), (4,1), (4,0) the last
            // step goes from (4,0) to (4,2), two rows apart, so it fades rather than slides.
            const GridPoint to = line[(index + 1) % line.size()];
            steps.push_back({line[index], to, isBesideOrSame(line[index], to)});
        }
    }
    return steps;
}

void Conveyors::move(Timeline& timeline, Timeline& mainClock, Hands& hands) {
    hands.sound();
    const auto moves = steps();
    // `carried` runs parallel to `moves`, with null for an empty cell, so one index serves both.
    const auto carried = hands.carry(moves);
    for (std::size_t index = 0; index < moves.size(); ++index) {
        if (carried[index]) {
            goOn(carried[index], moves[index].slides, timeline);
        }
    }
    mainClock.after(REPLY_SECONDS, [this, &hands] {
        endMove();
        hands.answer();
    });
}

void Conveyors::clear() {
    _lines.clear();
    _moving = false;
    _passes = START_MOVE_COUNT;
    _interval = 0;
}

} // namespace skyrowan
