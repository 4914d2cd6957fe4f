#include "game/board/Bombs.h"

#include "engine/core/Numbers.h"
#include "game/board/BombTargets.h"
#include "game/board/ChipKinds.h"
#include "game/board/Timeline.h"
#include "game/board/TurnState.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>
#include <utility>

namespace skyrowan {

Bombs::Blowing& Bombs::ofLevel() {
    return context().level().one<Blowing>();
}

int Bombs::markerColor(double draw) {
    return toInt32(draw * MARKERS + FIRST_MARKER);
}

Bombs::Blow Bombs::blow(Chip& bomb, Bomb& state, const Grid<Chip*>& balls) {
    if (state.isLeaving) {
        return {};
    }
    Blowing& blowing = ofLevel();
    state.waitsToBlow = blowing.count > 0;
    if (state.waitsToBlow) {
        return {.does = Blow::Does::WAITS};
    }
    if (!bomb.activated || state.firedInPairing) {
        bomb.activated = true;
        return {.does = Blow::Does::ARMS};
    }
    if (std::exchange(blowing.isDone, true)) {
        return {};
    }
    const std::optional<int> color = BombTargets::commonestColor(balls, state.blowerColor);
    // A bomb that was swapped without pairing has had its move spent, or taken back, long ago.
    state.fromBooster = true;
    if (!color) {
        return {.does = Blow::Does::GOES};
    }
    bomb.activated = false;
    return {.does = Blow::Does::FIRES, .color = *color};
}

void Bombs::startBlast(Chip& bomb, Bomb& state) {
    ofLevel().isAnimating = true;
    state.firedInPairing = true;
    bomb.blowed = true;
    holdBlowing(state);
    holdField(state, true);
}

void Bombs::setOff(const Bomb& state, std::size_t targets, const std::shared_ptr<SetOffHands>& hands) {
    if (!hands->hasView()) {
        for (std::size_t target = targets; target-- > 0;) {
            hands->strikeAtOnce(target);
        }
        hands->timeline().after(0, [hands] { hands->complete(); });
        return;
    }
    if (!playsActionFirst(state, hands->viewIndex())) {
        hands->strikeAsShown();
        return;
    }
    hands->timeline().after(hands->actionSeconds(), [hands] { hands->strikeAsShown(); });
    hands->playAction();
}

void Bombs::strikeAsPlanned(const BombStrikes::Plan& plan, StrikeHands& hands) {
    for (const BombStrikes::Strike& strike : plan.strikes) {
        std::function<void()> call = hands.strikeOf(strike.target, strike.ownBlow, plan.flight);
        if (strike.ownBlow && strike.start <= 0) {
            call();
        } else {
            hands.timeline().after(strike.start, std::move(call));
        }
    }
    for (const BombStrikes::Strike& decoration : plan.decorations) {
        hands.timeline().after(decoration.start, hands.decorationOf(decoration.target));
    }
    hands.timeline().after(plan.end, hands.completion());
    hands.showBlast(plan);
}

void Bombs::endBlast(const Bomb& state) {
    Blowing& blowing = ofLevel();
    blowing.isAnimating = blowing.isAnimating && state.strikesLeft > 0;
}

void Bombs::spendPartner(Chip& partner, Bomb& partnerState) {
    partner.activated = true;
    partnerState.firedInPairing = true;
    // Its removal lowers the count again.
    holdBlowing(partnerState);
}

bool Bombs::leave(Bomb& state) {
    release(state);
    return std::exchange(state.isLeaving, true);
}

void Bombs::release(Bomb& state) {
    if (std::exchange(state.holdsBlowing, false)) {
        Blowing& blowing = ofLevel();
        blowing.count = std::max(0, blowing.count - 1);
    }
}

void Bombs::holdBlowing(Bomb& state) {
    if (!std::exchange(state.holdsBlowing, true)) {
        ++ofLevel().count;
    }
}

void Bombs::holdField(Bomb& state, bool holds) {
    if (std::exchange(state.holdsField, holds) == holds) {
        return;
    }
    TurnState& turn = TurnState::ofLevel();
    if (holds) {
        turn.countActive(+1);
    } else if (turn.activeBallsCount() > 0) {
        turn.countActive(-1);
    }
}

void Bombs::aim(Bomb& state) {
    ++state.strikesLeft;
    TurnState::ofLevel().countActive(+1);
}

Bombs::Conversion Bombs::convert(const Chip& target, std::string_view partnerType, int partnerColor, std::size_t nth) {
    if (target.destroyed) {
        return {};
    }
    const MadeChip becomes{BombTargets::convertedType(partnerType, nth), partnerColor};
    return {.converts = true,
            .handsOver = target.type != ChipKinds::SIMPLE && target.type != becomes.type && target.isTaskAvailable,
            .becomes = becomes};
}

Bombs::Finish Bombs::finish(Pairings::Sweep sweep, const Bomb& state) {
    switch (sweep) {
    case Pairings::Sweep::COLOR:
        return {.marksCell = true, .passFromSwap = !state.fromBooster};
    case Pairings::Sweep::FIELD:
        return {.armsBomb = true, .endsFieldClear = true};
    case Pairings::Sweep::CONVERSION:
        return {.armsBomb = true, .partnerGoes = true, .deselects = true, .passFromSwap = !state.fromBooster};
    case Pairings::Sweep::NONE:
        break;
    }
    return {};
}

void Bombs::strike(Bomb& state, Chip& target, bool blows, Blows::Struck& struck) {
    TurnState& turn = TurnState::ofLevel();
    if (BombTargets::stands(target)) {
        struck.mark(ChipKinds::BOMB);
        if (blows) {
            turn.setState(GameStates::BUSY);
            if (!target.removed) {
                Blows::strikeChip(target, struck);
            }
        }
    }
    turn.countActive(-1);
    if (--state.strikesLeft == 0) {
        turn.setState(GameStates::IDLE);
        context().bus().dispatch(GameEvents::BALL_REMOVED);
        ofLevel().isAnimating = false;
    }
}

} // namespace skyrowan
