/*
 * Keeps the queue of waiting chips and the account of running blasts, and the blow count on each
 * chip's record. `start` and `end` must come in pairs, since each pair moves the running count
 * and, given a turn, its active chips; `merges` reads the blasts that `start` noted. Nothing here
 * enforces the limit or the queue's order: the caller asks first.
 */
#include "game/board/BlowSequence.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/TurnState.h"
#include "game/session/Context.h"

#include <algorithm>

namespace skyrowan {

BlowSequence& BlowSequence::ofLevel() {
    return context().level().one<BlowSequence>();
}

bool BlowSequence::merges(Chip::Id chip, std::string_view type, GridPoint position) const {
    if (!ChipKinds::isBallBlowLine(type)) {
        return false;
    }
    const bool sweepsRows = ChipKinds::isBallBlowLineHorizontal(type);
    return std::ranges::any_of(_shown, [&](const auto& entry) {
        const auto& [other, blast] = entry;
        const std::string& kind = blast.chip->type;
        // The chip's own running blast is passed over, or a chip firing twice would merge into
        // itself.
        if (other == chip || !ChipKinds::isBallSpecialByType(kind) || !ChipKinds::isBallBlowLine(kind) ||
            ChipKinds::isBallBlowLineHorizontal(kind) != sweepsRows) {
            return false;
        }
        return sweepsRows ? blast.position.y == position.y : blast.position.x == position.x;
    });
}

void BlowSequence::wait(Chip::Id chip) {
    if (!isWaiting(chip)) {
        _waiting.push_back(chip);
    }
}

void BlowSequence::leave(Chip::Id chip) {
    std::erase(_waiting, chip);
}

std::optional<Chip::Id> BlowSequence::head() const {
    return _waiting.empty() ? std::nullopt : std::optional(_waiting.front());
}

bool BlowSequence::isWaiting(Chip::Id chip) const {
    return std::ranges::count(_waiting, chip) > 0;
}

void BlowSequence::start(Chip::Id id, const Chip& chip, GridPoint position, TurnState* turn) {
    // A chip that fires again replaces its entry but still adds to the count: two starts of one id
    // leave one entry and `_running` at 2.
    _shown.insert_or_assign(id, Running{&chip, position});
    if (turn) {
        turn->setState(GameStates::BUSY);
        ++_heldInTurn;
        turn->countActive(+1);
    }
    ++_running;
}

bool BlowSequence::end(Chip::Id chip, TurnState* turn) {
    if (_heldInTurn > 0) {
        // Lowered even without a turn, so that the tally keeps step with the blasts that have
        // ended.
        --_heldInTurn;
        if (turn) {
            turn->countActive(-1);
        }
    }
    --_running;
    _shown.erase(chip);
    if (_running > 0) {
        return false;
    }
    _running = 0;
    return true;
}

void BlowSequence::clear() {
    _waiting.clear();
    _shown.clear();
    _running = 0;
    _heldInTurn = 0;
}

bool BlowSequence::spend(Chip& chip) {
    if (!chip.fallAfterBlowComplete) {
        return false;
    }
    chip.fallAfterBlowComplete = false;
    // The count is unsigned, so it is raised to 1 before the subtraction: 3 becomes 2, and 0 stays
    // 0 instead of wrapping round.
    chip.blowsCount = std::max(chip.blowsCount, 1U) - 1;
    if (chip.blowsCount == 0) {
        chip.blowed = true;
    }
    return true;
}

bool BlowSequence::isSpent(const Chip& chip) {
    return chip.blowsCount == 0 && !chip.removed;
}

void BlowSequence::armAfterHits(Chip& chip) {
    if (chip.blowsCount <= 1) {
        chip.activated = true;
    }
}

} // namespace skyrowan
