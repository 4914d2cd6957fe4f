/*
 * Settles what a blown ball or a hit does to a blocker, working on the records alone. A table
 * turns the blocker's kind into a rule, and `isHitBy` tests that rule against the two cells and
 * the way the ball was blown, changing nothing. The charge functions then do the counting, on the
 * blocker's record or in the generator memory that the caller passes in. None of them starts the
 * blocker's own blow, so the caller has to act on the charges left; `blow` then drives the hands
 * and tells the bus.
 */
#include "game/board/Blockers.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>
#include <array>
#include <utility>

namespace skyrowan {

// The flag on the record makes a repeated call harmless: with a count of 2, two calls for the same
// blocker leave 1.
void Blockers::Standing::leaves(Chip& blocker) noexcept {
    // A blocker of a level that has already given way counts in no level's count.
    if (!blocker.destroyed && _count > 0) {
        --_count;
    }
    // Set even when the count was already zero, so that a later call for this record cannot take
    // from blockers that joined since.
    blocker.destroyed = true;
}

namespace {

using HitRule = Blockers::HitRule;

// A kind without a row gets `NONE`, and `isHitBy` then answers false for it wherever the ball is,
// so a new kind that blown balls should hit needs a row here.
constexpr std::array RULES = {
    std::pair{ChipKinds::GLASS, HitRule::COLOURED_ON_ITS_CELL},
    std::pair{ChipKinds::GLASS_MEDIUM, HitRule::COLOURED_ON_ITS_CELL},
    std::pair{ChipKinds::GLASS_HARD, HitRule::COLOURED_ON_ITS_CELL},
    std::pair{ChipKinds::SPECIAL_GLASS, HitRule::COLOURED_ON_ITS_CELL},
    std::pair{ChipKinds::NET, HitRule::OWN_CELL},
    std::pair{ChipKinds::NET_CLONE, HitRule::OWN_CELL},
    std::pair{ChipKinds::NET_CLONE_1, HitRule::OWN_CELL},
    std::pair{ChipKinds::NET_CLONE_2, HitRule::OWN_CELL},
    std::pair{ChipKinds::WRAPPER, HitRule::MATCHED_OR_BOMBED_BESIDE},
    std::pair{ChipKinds::WRAPPER_CLONE, HitRule::MATCHED_OR_BOMBED_BESIDE},
    std::pair{ChipKinds::BLOCKER_GOLD_BAR, HitRule::MATCHED_OR_BOMBED_BESIDE},
    std::pair{ChipKinds::BLOCKER_GOLD_BAR_EMPTY, HitRule::MATCHED_OR_BOMBED_BESIDE},
    std::pair{ChipKinds::TARGET, HitRule::MATCHED_OR_BOMBED_BESIDE},
    std::pair{ChipKinds::MOVABLE_MARKER, HitRule::MATCHED_OR_BOMBED_BESIDE},
    std::pair{ChipKinds::LOCKED_PETS, HitRule::MATCHED_OR_BOMBED_BESIDE},
    std::pair{ChipKinds::RESPAWN, HitRule::MATCHED_OR_BOMBED_BESIDE},
    std::pair{ChipKinds::EMBER, HitRule::MATCHED_BESIDE},
    std::pair{ChipKinds::EMBER_MEDIUM, HitRule::MATCHED_BESIDE},
    std::pair{ChipKinds::EMBER_HARD, HitRule::MATCHED_BESIDE},
    // A full basket waits to be emptied, and the rest fill from the lines beside them.
    std::pair{ChipKinds::BASKET_ALLMOST_FULL, HitRule::MATCHED_BESIDE},
    std::pair{ChipKinds::BASKET_HALF_FULL, HitRule::MATCHED_BESIDE},
    std::pair{ChipKinds::BASKET_EMTY, HitRule::MATCHED_BESIDE},
    std::pair{ChipKinds::CREAM, HitRule::MATCHED_BESIDE_IN_ITS_COLOUR},
    std::pair{ChipKinds::PIE_5, HitRule::MATCHED_OR_FIRED_BESIDE},
    std::pair{ChipKinds::PIE_6, HitRule::MATCHED_OR_FIRED_BESIDE},
};

/// The special chips whose firing beside a pie fills it.
constexpr std::array FILLING_SPECIALS = {ChipKinds::COMB_4X_HORIZONTAL,
                                         ChipKinds::COMB_4X_VERTICAL,
                                         ChipKinds::WRAPPED,
                                         ChipKinds::DIAGONAL,
                                         ChipKinds::BOMB,
                                         ChipKinds::LINE_DESTROYER_HORIZONTAL,
                                         ChipKinds::LINE_DESTROYER_VERTICAL};

} // namespace

Blockers::HitRule Blockers::hitRule(std::string_view type) {
    const auto* rule = std::ranges::find(RULES, type, &std::pair<std::string_view, HitRule>::first);
    return rule == RULES.end() ? HitRule::NONE : rule->second;
}

bool Blockers::isHitBy(const Chip& blocker, const Chip& ball) {
    const bool beside = ball.position.isNeighbourOf(blocker.position);
    switch (hitRule(blocker.type)) {
    case HitRule::NONE:
        return false;
    case HitRule::OWN_CELL:
        return ball.position == blocker.position;
    case HitRule::COLOURED_ON_ITS_CELL:
        // The licorice test goes by the start of the type, so it also shuts out longer type names
        // that begin the same way, even with a valid colour.
        return ball.position == blocker.position && ChipKinds::isColorValid(ball.colorId) &&
               !ball.type.starts_with(ChipKinds::LICORICE);
    case HitRule::MATCHED_OR_BOMBED_BESIDE:
        return beside && (ball.inLine || ball.blower == ChipKinds::BOMB);
    case HitRule::MATCHED_BESIDE:
        return beside && ball.inLine;
    case HitRule::MATCHED_BESIDE_IN_ITS_COLOUR:
        return beside && ball.inLine && ball.colorId == blocker.colorId;
    case HitRule::MATCHED_OR_FIRED_BESIDE:
        // It is the ball's own type that is looked up, not its blower: a plain ball that one of
        // these chips blew fills nothing unless it was in a line.
        return beside && (ball.inLine || std::ranges::count(FILLING_SPECIALS, ball.type) > 0);
    }
    return false;
}

std::optional<Blockers::Charge> Blockers::takeCharge(Chip& blocker) {
    if (blocker.type == ChipKinds::NET_MOVABLE) {
        // The flag holds until `allowCharge` lowers it: a net with 2 charges hit twice in between
        // answers {2, 1} and then nothing, and keeps its 1.
        if (blocker.chargeTaken) {
            return std::nullopt;
        }
        blocker.chargeTaken = true;
    }
    const Charge charge{blocker.charges, blocker.charges - 1};
    blocker.charges = charge.left;
    return charge;
}

int Blockers::generatorChargesOf(GeneratorMemory& memory, const Chip& generator, const Chip& ball) {
    if (!ball.position.isNeighbourOf(generator.position)) {
        return 0;
    }
    // The first ball of a new line that a colour bomb also struck gives 2; the next ball with the
    // same head gives 0, its line and the bomb being remembered by then.
    int charges = 0;
    if (ball.inLine && std::ranges::count(memory.lines, ball.headCombinationID) == 0) {
        memory.lines.push_back(ball.headCombinationID);
        ++charges;
    }
    // The exchange runs only for a bomb's strike, so other blowers leave `bombed` as it was.
    if (ball.blower == ChipKinds::BOMB && !std::exchange(memory.bombed, true)) {
        ++charges;
    }
    return charges;
}

int Blockers::chargesOf(const Chip& blocker) {
    return blocker.type == ChipKinds::LOCKED_PETS ? 0 : blocker.charges;
}

bool Blockers::chargesGenerator(GeneratorMemory& memory) {
    return !std::exchange(memory.hit, true);
}

bool Blockers::blow(Chip& blocker, Hands& hands) {
    if (blocker.blowed || !hands.checkBlow()) {
        return false;
    }
    // Raised before the hands are called, so that a call back into `blow` from one of them is
    // turned away.
    blocker.blowed = true;
    // The type is captured here, so that the event after `takeOff` does not read it from the
    // record again.
    const auto tell = [type = blocker.type](EventName name) {
        context().bus().dispatch(name, Value::map({{"type", type}}));
    };
    hands.handToGoals();
    tell(GameEvents::BLOCKER_BLOWED_TASK);
    hands.takeOff();
    tell(GameEvents::BLOCKER_BLOWED);
    return true;
}

void Blockers::allowCharge(Chip& blocker) noexcept {
    blocker.chargeTaken = false;
}

} // namespace skyrowan
