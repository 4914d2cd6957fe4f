/*
 * Keeps for each supplied kind a count of its chips on the board beside the moves it still waits,
 * and turns a plain ball just spawned into one of a kind that is due. Chips report themselves in
 * and out, spent moves run the waits down, and an offer reads both. Taking a ball restarts only
 * the wait; the count rises when the new chip joins.
 */
#include "game/board/Spawns.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"

#include <algorithm>
#include <utility>

namespace skyrowan {
namespace {

bool isKindOf(const Spawns::Kind& kind, const Chip& chip) {
    const int layers = chip.type == ChipKinds::LICORICE ? chip.id : Spawns::ANY_LAYERS;
    return kind.type == chip.type && kind.layers == layers;
}

} // namespace

bool Spawns::isPlaceholder(const Chip* chip) {
    return chip && chip->type == ChipKinds::SIMPLE && !chip->destroyed;
}

bool Spawns::isDue(const Supply& supply, int live) {
    return supply.wait <= 0 && live < supply.most;
}

// With `every` at 3, three spent moves bring the wait back to 0 and the kind may give again.
void Spawns::take(Supply& supply, Chip& placeholder, std::string_view type) {
    placeholder.type = type;
    supply.wait = supply.every;
}

Spawns& Spawns::ofLevel() {
    return context().level().one<Spawns>();
}

void Spawns::joins(Chip& chip) {
    chip.inSpawnCount = true;
    count(chip, +1);
}

// The kind is read from the record as it stands, so a licorice must leave before its layers
// change; the cleared flag makes a second call do nothing.
void Spawns::leaves(Chip& chip) {
    if (std::exchange(chip.inSpawnCount, false)) {
        count(chip, -1);
    }
}

void Spawns::count(const Chip& chip, int change) {
    for (Supplied& supplied : _supplied) {
        if (isKindOf(supplied.kind, chip)) {
            supplied.live += change;
        }
    }
}

int Spawns::live(Kind kind) const {
    const auto found = std::ranges::find_if(_supplied, [kind](const Supplied& supplied) {
        return supplied.kind.type == kind.type && supplied.kind.layers == kind.layers;
    });
    return found == _supplied.end() ? 0 : found->live;
}

void Spawns::movesSpent() {
    for (Supplied& supplied : _supplied) {
        moveSpent(supplied.left);
    }
}

void Spawns::offer(Chip& spawned) {
    if (context().level().endGameInitialized || !isPlaceholder(&spawned)) {
        return;
    }
    // Kinds are tried in the order they were supplied, so an earlier one that is due goes first.
    const auto due =
        std::ranges::find_if(_supplied, [](const Supplied& supplied) { return isDue(supplied.left, supplied.live); });
    if (due == _supplied.end()) {
        return;
    }
    take(due->left, spawned, due->kind.type);
    if (due->kind.layers != ANY_LAYERS) {
        spawned.colorId = due->kind.layers;
    }
}

} // namespace skyrowan
