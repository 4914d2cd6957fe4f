/*
 * Plans falls on the board's records and plays them out on the timeline. pass() finds the chips
 * that can move and hands each plan() result to its caller; start() takes a fall into `_flights`,
 * and takeStep() reschedules itself until land() removes it. The portals' entrances noted by
 * start() flow back into later plans until rest() forgets them. setTiming() must come first, as it
 * sizes the column counts that plan() reads.
 */
#include "game/board/Falls.h"

#include "game/board/Cell.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <algorithm>
#include <utility>

namespace skyrowan {

void Falls::setTiming(FallTiming timing, int size) {
    _timing = timing;
    _size = size;
    _lastOrders.resize(static_cast<std::size_t>(size));
}

// Planning

std::optional<Fall> Falls::plan(const Chip& chip, std::uint64_t id, std::optional<GridPoint> spawnedInto) const {
    std::vector<GridPoint> cells;
    if (spawnedInto) {
        cells.push_back(*spawnedInto);
    }
    if (chip.type != ChipKinds::GINGERMAN || !chip.blocked) {
        std::vector<GridPoint> entered;
        for (const auto& [chipId, x, y] : _entered) {
            if (chipId == id) {
                entered.push_back({x, y});
            }
        }
        Gravity::checkPossiblePath(_board, chip.position, cells, entered);
    }
    if (cells.empty()) {
        return std::nullopt;
    }
    Fall fall;
    fall.chip = id;
    fall.from = spawnedInto ? spawnedInto->above() : chip.position;
    // Starts from the chip's own position rather than `fall.from`: each `before` is looked up as a
    // board cell, and a spawn point lies above the entry cell.
    GridPoint before = chip.position;
    for (const GridPoint cell : cells) {
        const Cell& record = *_board.cell(cell);
        const auto& entrance = _board.cell(before)->teleportIn;
        if (entrance && entrance->other == cell) {
            fall.entrances.push_back(before);
        }
        Fall::Entry entry = Fall::Entry::Down;
        // Tested before the sideways move, as a portal's exit may lie in another column than its
        // entrance and would pass for a slide.
        if (record.teleportOut) {
            entry = Fall::Entry::Portal;
        } else if (spawnedInto && fall.steps.empty()) {
            entry = Fall::Entry::Spawn;
        } else if (cell.x != before.x) {
            entry = Fall::Entry::Slide;
        }
        fall.steps.push_back({cell, entry});
        before = cell;
    }
    fall.stepSeconds = _timing.stepSeconds(cells.size());
    // The wait goes by the landing column, while pass() counts by the column left. With a
    // `delayMove` of 0.05 and two falls counted there, the chip waits 0.1 s.
    fall.delay = _timing.startDelay(_lastOrders[static_cast<std::size_t>(fall.landing().x)]);
    return fall;
}

void Falls::pass(const std::function<void(Fall)>& setOff) {
    std::ranges::fill(_lastOrders, 0);
    // Between two rests no chip comes or goes unless something spawns or blows, and then the chips' ids differ.
    if (!_passesSinceRest.insert(standings()).second) {
        return;
    }
    for (int y = 0; y < _size; ++y) {
        for (int x = 0; x < _size; ++x) {
            const Chip* chip = _board.ball({x, y});
            if (!chip || chip->isMoved || Gravity::isBlocked(_board, {x, y})) {
                continue;
            }
            if (std::optional<Fall> fall = plan(*chip, _board.ballId({x, y}))) {
                setOff(std::move(*fall));
                ++_lastOrders[static_cast<std::size_t>(x)];
            }
        }
    }
}

std::vector<std::uint64_t> Falls::standings() const {
    std::vector<std::uint64_t> ids;
    ids.reserve(static_cast<std::size_t>(_size * _size));
    for (const GridPoint point : gridPointsOfSide(_size)) {
        ids.push_back(_board.ballId(point));
    }
    return ids;
}

void Falls::rest() {
    _entered.clear();
    _passesSinceRest.clear();
}

void Falls::restartColumn(int column) {
    _lastOrders[static_cast<std::size_t>(column)] = 0;
}

// Flight

void Falls::start(Fall fall) {
    const std::uint64_t id = fall.chip;
    for (const GridPoint entrance : fall.entrances) {
        _entered.insert({id, entrance.x, entrance.y});
    }
    const double delay = fall.delay;
    _flights[id] = {std::move(fall)};
    if (delay > 0) {
        _timeline.after(delay, [this, id] { setOff(id); });
    } else {
        setOff(id);
    }
}

// The fall needs at least one step, as plan() ensures: without any, takeStep() would land it at
// once and the last lookup here would find no flight.
void Falls::setOff(std::uint64_t chip) {
    Flight& flight = _flights.at(chip);
    _listener.fallBegins(flight.fall);
    flight.fall.startsAt = _timeline.now();
    takeStep(chip);
    _listener.fallUnderWay(_flights.at(chip).fall);
}

void Falls::takeStep(std::uint64_t chip) {
    Flight& flight = _flights.at(chip);
    const Fall& fall = flight.fall;
    if (flight.stepsTaken == fall.steps.size()) {
        land(chip);
        return;
    }
    // The first step clears the landing cell, later ones the cell just left. Clearing comes before
    // marking, since in a fall of one cell both are the same cell and the new mark would be lost.
    _board.cellRecord(flight.stepsTaken == 0 ? fall.landing() : fall.steps[flight.stepsTaken - 1].cell).tempChip = 0;
    const std::size_t step = flight.stepsTaken++;
    _board.cellRecord(fall.steps[step].cell).tempChip = chip;
    // A step begins at the timeline's next turn, which ends a turn's time after now; the step before ended that much
    // earlier within this turn, and the new step has had that time already.
    const double now = _timeline.now();
    // Say a step of 0.1 s was due to end at 1.10 and the turn comes at 1.13: `late` is 0.03, and
    // the next step ends at 1.20, not 1.23, so delays don't add up over a long fall.
    const double late = step > 0 ? std::max(0.0, now - flight.stepEndsAt) : 0;
    flight.stepEndsAt = (step > 0 ? flight.stepEndsAt : now) + fall.stepSeconds;
    _listener.stepBegins(fall, step, late);
    const double stepSeconds = fall.stepSeconds;
    _flights.at(chip).nextStep = _timeline.after(
        stepSeconds, [this, chip] { takeStep(chip); }, late);
    // Counted from when the step was due to begin: 0.01 s late leaves 0.01 s to wait, and 0.02 s
    // or more leaves none.
    _timeline.after(std::max(0.0, RECHECK_DELAY - late), [this] { _listener.recheck(); });
}

void Falls::land(std::uint64_t chip) {
    // Taken out of the map before the listener hears of it, so that a new fall of the same chip
    // can start from landed(). The local copy keeps the record alive for that call.
    const Flight flight = std::move(_flights.extract(chip).mapped());
    Cell& landing = _board.cellRecord(flight.fall.landing());
    landing.waitingBall = false;
    landing.claimed = false;
    landing.tempChip = 0;
    _listener.landed(flight.fall);
}

std::vector<std::uint64_t> Falls::stop() {
    std::vector<std::uint64_t> chips;
    for (const auto& [chip, flight] : std::exchange(_flights, {})) {
        chips.push_back(chip);
        _timeline.cancel(flight.nextStep);
    }
    rest();
    // The timing returns to its defaults, while the board's size and the column counts stay.
    _timing = {};
    return chips;
}

} // namespace skyrowan
