/*
 * Moves a basket between its states by feeding and by idle moves, and times the burst of a full
 * one. The decisions are made here, while the hands passed in do the showing. Delayed steps look
 * at the basket again when they run, since it may have been destroyed meanwhile.
 */
#include "game/board/Baskets.h"

#include "game/board/Chip.h"
#include "game/board/Timeline.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

namespace skyrowan {

std::optional<int> Baskets::next(int state, bool fill) {
    if (!fill && state == EMPTY) {
        return std::nullopt;
    }
    return state + (fill ? 1 : -1);
}

// With an interval of 3 the first two idle moves do nothing, the third shakes and the fourth
// empties.
Baskets::Idle Baskets::countIdle(IdleMoves& moves) {
    if (moves.interval == 0) {
        return Idle::NOTHING;
    }
    --moves.left;
    if (moves.left == 0) {
        return Idle::SHAKE;
    }
    return moves.left < 0 ? Idle::EMPTY : Idle::NOTHING;
}

void Baskets::change(const Chip& basket, int state, bool fill, Hands& hands) {
    const auto following = next(state, fill);
    if (!following) {
        return;
    }
    // The type is copied up front, so both events carry it whatever putNext does to the basket.
    const auto tell = [type = basket.type](EventName name) {
        context().bus().dispatch(name, Value::map({{"type", type}}));
    };
    hands.showChange(*following, fill);
    hands.handToGoals();
    tell(GameEvents::BLOCKER_BLOWED_TASK);
    hands.putNext(*following == FULL);
    tell(GameEvents::BLOCKER_BLOWED);
}

void Baskets::blowFull(Chip& basket, Timeline& timeline, FullHands& hands) {
    if (basket.blowed) {
        return;
    }
    if (!basket.isTaskAvailable) {
        hands.playSoundFill();
    }
    hands.setBusyState();
    timeline.afterOrNow(hands.blowAnimation(), [&basket, &hands] {
        if (!basket.destroyed) {
            hands.setIdleState();
            hands.go();
        }
    });
}

Baskets::SpentMove& Baskets::ofLevel() {
    return context().level().one<SpentMove>();
}

void Baskets::afterMove(const Chip& basket, int state, IdleMoves& idle, Timeline& timeline, IdleHands& hands) {
    if (!ofLevel().spent) {
        return;
    }
    timeline.after(SECONDS_TO_COUNT, [&basket, state, &idle, &hands] {
        // Cleared here rather than at once, so that other baskets asked before the delay ends
        // still find the move spent.
        ofLevel().spent = false;
        if (basket.destroyed || !hands.checkBlow()) {
            return;
        }
        switch (countIdle(idle)) {
        case Idle::SHAKE:
            return hands.shake();
        case Idle::EMPTY:
            return change(basket, state, false, hands);
        case Idle::NOTHING:
            return;
        }
    });
}

} // namespace skyrowan
