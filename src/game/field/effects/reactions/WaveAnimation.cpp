/*
 * Sends a swelling over the balls and blockers, one line of cells after another. start() turns
 * each cell into a line number by the direction of travel and delays the swelling of its chips by
 * that many steps. The base class does the swelling and keeps the time.
 */
#include "game/field/effects/reactions/WaveAnimation.h"

#include "game/field/blockers/BlockerMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/session/Context.h"

#include <set>

namespace skyrowan {
namespace {

/// The way that the wave travels, by direction; rows count upwards.
constexpr GridPoint HEADINGS[] = {{1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}};

/// How many lines the wave has crossed when it reaches the cell.
int lineOf(GridPoint cell, int direction, int fieldSize) {
    // The unsigned cast keeps the index in range for a negative direction too: 8 wraps to 0, and
    // -1 to 7.
    const GridPoint heading = HEADINGS[static_cast<unsigned>(direction) % std::size(HEADINGS)];
    const auto along = [fieldSize](int place, int way) { return way < 0 ? fieldSize - 1 - place : way * place; };
    return along(cell.x, heading.x) + along(cell.y, heading.y);
}

} // namespace

void WaveAnimation::construct(WaveAnimationConfig* config, int priority) {
    ChipSwellAnimation::construct(priority);
    _config = config;
}

void WaveAnimation::start() {
    const FieldMobile* field = context().level().field;
    if (!field || !_config || field->balls.size() == 0) {
        return;
    }
    const int size = field->balls.size();
    const double lineDelay = _config->L != 0 ? _config->L : _config->duration / size;
    std::set<int> filledLines;
    for (const GridPoint cell : field->balls.points()) {
        const int line = lineOf(cell, _config->direction, size);
        for (GameChip* chip : std::initializer_list<GameChip*>{field->balls[cell], field->blockers[cell]}) {
            if (chip) {
                swellChip(*chip, {line * lineDelay, _config->rowDuration, _config->scale, {}, _config->transition});
                filledLines.insert(line);
            }
        }
    }
    // Lines without a chip add no time; with L at 0 the product is 0 and the configured duration
    // holds.
    const double seconds = _config->L * static_cast<double>(filledLines.size());
    playFor(seconds != 0 ? seconds : _config->duration);
}

} // namespace skyrowan
