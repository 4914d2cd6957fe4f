/*
 * Runs a colour bomb from the blow or pairing that starts it to the steps after its blast.
 * `blowOnBoard` and `pair` choose what to sweep, `sweep` picks the targets and calls `startBlast`,
 * and `setOff` puts the strikes on the timeline, where they end in `strike` and, for a conversion,
 * in `convert` as well; `complete` closes the blast. Bombs share the level's `Blowing`, whose
 * count makes a bomb struck during another's blast wait, and the turn's count of active balls.
 * Holds and aimed strikes raise these counts, and matching calls lower them again.
 */
#include "game/board/Bombs.h"

#include "engine/core/Numbers.h"
#include "foundation/config/Config.h"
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

// The order of the checks matters: a leaving bomb does nothing, one struck while a bomb holds the
// blowing waits, and one not yet armed, or already fired, is only armed. `isDone` is taken only
// past these, so a waiting or arming call never uses it up.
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
    // The flag is set in the same step that tests it, so while it stays set no second bomb gets as
    // far as choosing a colour.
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

namespace {

constexpr std::string_view COLOR_BLAST_SOUND = "sound_explosion_color";

/// What the end of the bomb's blast does, once it is over, by what it swept; the partner's steps are a pairing's.
void end(Chip& bomb, Pairings::Sweep swept, BombHands& hands, BombPairHands* pair = nullptr, Chip* partner = nullptr) {
    // The partner's steps run only for a conversion, the one sweep whose caller passes `pair` and
    // `partner`; the others leave both null.
    const Bombs::Finish does = Bombs::finish(swept, hands.bomb());
    if (does.armsBomb) {
        bomb.activated = true;
    }
    hands.remove();
    if (does.marksCell) {
        hands.marks().set(bomb.position, bomb.colorId);
    }
    if (does.partnerGoes) {
        partner->activated = true;
        if (partner->isTaskAvailable) {
            pair->handOverPartner();
        }
        pair->removePartner();
    }
    if (does.deselects) {
        pair->deselect();
    }
    // The partner fires only after this pass, though it was armed and taken off above. The field's
    // flag also stays up during the pass.
    hands.matchPass(does.passFromSwap);
    if (does.endsFieldClear) {
        context().level().bombBlowing = false;
    }
    if (does.partnerGoes) {
        pair->firePartner();
    }
}

/// The bomb's blast sweeps its targets on the board's records and sets off its strikes; `then` follows its end.
void sweep(Chip& bomb, Pairings::Sweep what, const Chip& blower, BombHands& hands, bool blows, bool colored,
           std::function<void()> then) {
    const Grid<Chip*> balls = hands.balls();
    const Grid<Chip*> blockers = hands.blockers();
    const BombTargets::Targets targets = BombTargets::of(what, balls, blockers, bomb, blower);
    Bombs::Blast blast{.targets = BombTargets::recordsOf(targets, balls, blockers),
                       .bomb = bomb.position,
                       .blower = &blower,
                       .rhythm = Bombs::rhythm(),
                       .blows = blows,
                       .colored = colored,
                       .partnerType = blower.type,
                       .partnerColor = blower.colorId};
    // The bomb must hold the blowing before the strikes are set off: another colour bomb among the
    // targets may blow at once, and its `blow` waits only because the count is already above 0.
    Bombs::startBlast(bomb, hands.bomb());
    Bombs::setOff(std::move(blast), hands.blast(targets, blower, blows, colored, std::move(then)));
}

void clearColor(Chip& bomb, const Chip& blower, const std::shared_ptr<BombHands>& hands) {
    TurnState::ofLevel().setState(GameStates::BUSY);
    hands->sound(COLOR_BLAST_SOUND);
    // The callback keeps a share of the hands but only the bomb's address, so the bomb's record
    // has to outlive the blast.
    sweep(bomb, Pairings::Sweep::COLOR, blower, *hands, true, true,
          [bomb = &bomb, hands] { end(*bomb, Pairings::Sweep::COLOR, *hands); });
}

void clearColorTwice(Chip& bomb, const Chip& wrapped, const MadeChip& second,
                     const std::shared_ptr<BombPairHands>& hands) {
    Chip& made = hands->makeSecond(second);
    clearColor(bomb, hands->standIn(wrapped.colorId), hands);
    // The second chip goes in after `clearColor` has read the grids, so the first blast does not
    // aim at it.
    hands->putInSecond();
    made.activated = true;
    bomb.activated = true;
    hands->deselect();
}

void clearField(Chip& bomb, Chip& partner, const std::shared_ptr<BombPairHands>& hands) {
    TurnState::ofLevel().setState(GameStates::BUSY);
    context().level().bombBlowing = true;
    sweep(bomb, Pairings::Sweep::FIELD, partner, *hands, true, false,
          [bomb = &bomb, hands] { end(*bomb, Pairings::Sweep::FIELD, *hands); });
    // The partner is spent after the sweep has read the grids. From then on a blow on it can only
    // wait or arm it, or do nothing once it is leaving.
    Bombs::spendPartner(partner, hands->partnerBomb());
    hands->removePartner();
}

void convertColor(Chip& bomb, Chip& partner, const std::shared_ptr<BombPairHands>& hands) {
    sweep(bomb, Pairings::Sweep::CONVERSION, partner, *hands, false, true, [bomb = &bomb, partner = &partner, hands] {
        end(*bomb, Pairings::Sweep::CONVERSION, *hands, hands.get(), partner);
    });
}

} // namespace

void Bombs::blowOnBoard(Chip& bomb, const std::shared_ptr<BombHands>& hands, const Grid<Chip*>& balls) {
    const Blow own = blow(bomb, hands->bomb(), balls);
    if (own.does == Blow::Does::FIRES) {
        clearColor(bomb, hands->standIn(own.color), hands);
    } else if (own.does == Blow::Does::GOES) {
        hands->sound(COLOR_BLAST_SOUND);
        hands->remove();
    }
}

Pairings::Effect Bombs::pair(Chip& bomb, Chip& partner, const std::shared_ptr<BombPairHands>& hands) {
    if (Pairings::isOut(bomb)) {
        return {};
    }
    const Pairings::Effect effect = Pairings::effect(bomb, partner, !hands->bomb().fromBooster);
    if (effect.pairs) {
        hands->sound(effect.sound);
        switch (effect.sweep) {
        case Pairings::Sweep::COLOR:
            if (const std::optional<MadeChip> second = Pairings::partnerMade(effect, partner)) {
                clearColorTwice(bomb, partner, *second, hands);
            } else {
                clearColor(bomb, partner, hands);
            }
            break;
        case Pairings::Sweep::FIELD:
            clearField(bomb, partner, hands);
            break;
        case Pairings::Sweep::CONVERSION:
            convertColor(bomb, partner, hands);
            break;
        case Pairings::Sweep::NONE:
            break;
        }
    }
    // Sent even when the two chips do not pair; only a bomb that is out returns before it.
    context().bus().dispatch(GameEvents::TUTORIAL_STEP_COMPLETE);
    return effect;
}

const BombStrikes::Rhythm& Bombs::rhythm() {
    struct Read {
        std::optional<BombStrikes::Rhythm> rhythm;
    };
    std::optional<BombStrikes::Rhythm>& read = context().one<Read>().rhythm;
    if (!read) {
        read = BombStrikes::Rhythm::read(Config::getAnimationConfig(BombStrikes::Rhythm::ENTRY));
    }
    return *read;
}

void Bombs::startBlast(Chip& bomb, Bomb& state) {
    ofLevel().isAnimating = true;
    // Set for a lone bomb's blast too, not just a pairing's, so that a later blow arms the bomb
    // instead of firing it again.
    state.firedInPairing = true;
    bomb.blowed = true;
    holdBlowing(state);
    holdField(state, true);
}

namespace {

/// A blast whose strikes are under way: the board's targets, whoever shows them and how many have set off.
struct Running {
    Bombs::Blast blast;
    std::shared_ptr<Bombs::BlastHands> hands;
    std::size_t started = 0;
};

/// The strike at that target sets off, to reach it after the delay.
void startStrike(const std::shared_ptr<Running>& running, std::size_t target, double delay) {
    Bombs::BlastHands& hands = *running->hands;
    // Counted as the flight sets off, not as it lands, so that the turn counts it as active while
    // it is in the air.
    Bombs::aim(hands.bomb());
    // The number follows the order of setting off, not the target's place in the list, so with a
    // striped partner the first to leave turns horizontal and the second vertical.
    const std::size_t nth = ++running->started;
    hands.timeline().after(delay, [running, target] {
        const std::unique_ptr<Blows::Struck> struck = running->hands->struck(target);
        Bombs::strike(running->hands->bomb(), *running->blast.targets[target], running->blast.blows, *struck);
    });
    if (!running->blast.blows) {
        hands.timeline().after(delay, [running, target, nth] {
            const Bombs::Blast& blast = running->blast;
            running->hands->convert(target,
                                    Bombs::convert(*blast.targets[target], blast.partnerType, blast.partnerColor, nth));
        });
    }
}

/// That target, another colour bomb, is set off by its own blow, as a strike on it is.
void blowBomb(const Running& running, std::size_t target) {
    Blows::strikeChip(*running.blast.targets[target], *running.hands->struck(target));
}

void complete(const std::shared_ptr<Running>& running) {
    Bombs::endBlast(running->hands->bomb());
    running->hands->complete();
}

/// The plan's strikes set off on the board's timeline, each at its start, another bomb's own blow with a start of 0
/// at once; then its decoration flights, each at its start, and the blast's end; and then the blast shows.
void strikeAsPlanned(const std::shared_ptr<Running>& running) {
    Bombs::BlastHands& hands = *running->hands;
    // Asked again because the view's action may have played since `setOff`; without a view nothing
    // of the plan is put on the timeline.
    if (!hands.hasView()) {
        return;
    }
    const Bombs::Blast& blast = running->blast;
    const std::vector<const Chip*> targets(blast.targets.begin(), blast.targets.end());
    const BombStrikes::Plan plan =
        BombStrikes::of(targets, blast.bomb, blast.blower, blast.colored, blast.rhythm,
                        blast.rhythm.scatters() ? hands.blastStateSeconds(blast.colored) : 0);
    for (const BombStrikes::Strike& strike : plan.strikes) {
        const std::size_t target = strike.target;
        if (strike.ownBlow && strike.start <= 0) {
            blowBomb(*running, target);
        } else if (strike.ownBlow) {
            hands.timeline().after(strike.start, [running, target] { blowBomb(*running, target); });
        } else {
            hands.timeline().after(strike.start, [running, target, flight = plan.flight] {
                running->hands->showFlight(target);
                startStrike(running, target, flight);
            });
        }
    }
    for (const BombStrikes::Strike& decoration : plan.decorations) {
        hands.timeline().after(decoration.start,
                               [running, target = decoration.target] { running->hands->showDecoration(target); });
    }
    hands.timeline().after(plan.end, [running] { complete(running); });
    hands.showBlast(plan);
}

} // namespace

void Bombs::setOff(Blast blast, const std::shared_ptr<BlastHands>& hands) {
    const auto running = std::make_shared<Running>(Running{.blast = std::move(blast), .hands = hands});
    if (!hands->hasView()) {
        // The countdown tests before it lowers, so it runs from the last place to 0 and skips an
        // empty list. Other colour bombs get a plain strike here, since no plan marks them for
        // their own blow.
        for (std::size_t target = running->blast.targets.size(); target-- > 0;) {
            startStrike(running, target, 0);
        }
        hands->timeline().after(0, [running] { complete(running); });
        return;
    }
    if (!playsActionFirst(hands->bomb(), running->blast.rhythm)) {
        strikeAsPlanned(running);
        return;
    }
    hands->timeline().after(hands->actionSeconds(), [running] { strikeAsPlanned(running); });
    hands->playAction();
}

void Bombs::endBlast(const Bomb& state) {
    Blowing& blowing = ofLevel();
    // While strikes are still in the air the flag is left as it is, and the last of them clears it
    // in `strike`.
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
    // The bomb's own flag lets it lower the count only once for each hold, however often this is
    // called.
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
    // Only a change of the hold moves the count: holding twice in a row adds 1, not 2.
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
    // A target that already has the new type is not handed over. For a horizontal partner and an
    // nth of 2 the target becomes vertical, so a horizontal target with `isTaskAvailable` set is
    // handed over and a vertical one is not.
    return {.converts = true,
            .handsOver = target.type != ChipKinds::SIMPLE && target.type != becomes.type && target.isTaskAvailable,
            .becomes = becomes};
}

Bombs::Finish Bombs::finish(Pairings::Sweep sweep, const Bomb& state) {
    switch (sweep) {
    case Pairings::Sweep::COLOR:
        // `blow` sets `fromBooster`, so a bomb that fires on its own asks for a pass that does not
        // come from a swap.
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
    // Lowered even when the target is gone, to match the raise in `aim`; otherwise the turn would
    // go on counting a strike that is over.
    turn.countActive(-1);
    // Each call needs one `aim` before it. With two strikes in the air the first to land leaves 1
    // and does nothing more here; the second brings 0, sets the turn idle and sends the event
    // once.
    if (--state.strikesLeft == 0) {
        turn.setState(GameStates::IDLE);
        context().bus().dispatch(GameEvents::BALL_REMOVED);
        ofLevel().isAnimating = false;
    }
}

} // namespace skyrowan
