/*
 * Runs a generator from its charges to the balls that it changes. Hits and nearby blown balls take
 * charges one by one; a discharge is let through once none are left, refills them and schedules
 * the choice of balls. Each chosen ball then gets two timeline calls, one to set its picture off
 * and one to change it on arrival. A counter shared by the discharges under way tells when the
 * last picture is in. The scheduled calls hold the generator, the counter and the hands by
 * reference, so these must outlive them.
 */
#include "game/board/Generators.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/FreeBalls.h"
#include "game/board/Timeline.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>
#include <iterator>

namespace skyrowan {

namespace {

/// Takes the candidate that the draw picks out of the list.
Chip& takeOne(std::vector<Chip*>& candidates, const std::function<double()>& draw) {
    // The clamp keeps a draw of 1 in range: with 5 candidates it picks 5, which becomes 4. The
    // list must not be empty, or the size minus one would wrap round; the loop in `choose` checks
    // that.
    const auto index = std::min(FreeBalls::pick(draw(), candidates.size()), candidates.size() - 1);
    Chip& ball = *candidates[index];
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    return ball;
}

/// The ball is repainted in the generator's colour unless it would then make a line.
bool paints(Chip& ball, int colorId, const Generators::MakesLine& makesLine) {
    if (ball.colorId == colorId) {
        return false;
    }
    // The new colour is put on the record before the test, because `makesLine` judges the ball as
    // it is painted now.
    const int oldColor = ball.colorId;
    ball.colorId = colorId;
    if (makesLine(ball)) {
        ball.colorId = oldColor;
        return false;
    }
    return true;
}

void countDischarge(EventName name) {
    context().bus().dispatch(name);
}

/// One ball's picture arrives: the ball becomes what the generator makes of it where it still stands in place.
void arrive(const Chip& generator, Generators::Kind kind, Chip& ball, int oldColor, Generators::Flight& flight,
            Generators::Discharging& state, const Generators::DischargeHands& hands,
            const std::function<double()>& draw) {
    // Once the field has gone there is no grid, and the ball is treated like one that moved away.
    const auto balls = hands.balls();
    if (balls && Generators::isInPlace(ball, *balls)) {
        flight.replace(Generators::madeOf(kind, generator.colorId, ball, draw));
    } else if (kind == Generators::COLOR && !ball.destroyed) {
        // A ball that moved away keeps the colour that it shows.
        ball.colorId = oldColor;
    }
    if (--state.flightsLeft == 0) {
        countDischarge(BlockerGeneratorStaticEvent::REMOVE_ANIMATED_COUNT);
    }
}

/// The balls are chosen, and each one's flight is set going from now.
void generate(const Chip& generator, Generators::Kind kind, const Generators::Settings& settings,
              Generators::Discharging& state, Timeline& timeline, Generators::DischargeHands& hands,
              const std::function<double()>& draw) {
    std::vector<Chip*> candidates = hands.freeBalls();
    const auto makesLine = [&hands](const Chip& ball) { return hands.makesLine(ball); };
    for (const auto& change : Generators::choose(kind, generator.colorId, settings.generatedCount, candidates,
                                                 settings.timing, draw, makesLine)) {
        // `choose` worked on its own copy of the list, so this one still holds the chosen balls
        // and the search finds each by its cell.
        Chip& ball =
            **std::ranges::find_if(candidates, [&](const Chip* chip) { return chip->position == change.cell; });
        ++state.flightsLeft;
        // Both timeline calls share the flight, which keeps it alive until the later one has run.
        const std::shared_ptr<Generators::Flight> flight = hands.accept(ball);
        timeline.after(change.setsOff, [flight] { flight->setOff(); });
        timeline.after(change.arrives,
                       [&generator, kind, &ball, oldColor = change.oldColor, flight, &state, &hands, draw] {
                           arrive(generator, kind, ball, oldColor, *flight, state, hands, draw);
                       });
    }
    // With no picture on its way no arrival would report the end, so it is told here. If an
    // earlier discharge still has pictures flying, the last of those tells it instead.
    if (state.flightsLeft == 0) {
        countDischarge(BlockerGeneratorStaticEvent::REMOVE_ANIMATED_COUNT);
    }
}

/// Takes one of its charges, and shows what is left.
void charge(Chip& generator, Generators::Hands& hands) {
    hands.showCharge(Blockers::takeCharge(generator)->left);
}

} // namespace

void Generators::hit(Chip& generator, Blockers::GeneratorMemory& memory, Hands& hands) {
    if (!Blockers::chargesGenerator(memory)) {
        return;
    }
    // The charge goes before the booster's discharge, since `discharge` turns back while any are
    // left.
    charge(generator, hands);
    if (generator.blower == ChipKinds::BOOSTER_BLOWER) {
        hands.startGeneration();
    }
    context().bus().dispatch(GameEvents::BALL_REMOVED);
}

void Generators::chargeBy(const Chip& ball, Chip& generator, Blockers::GeneratorMemory& memory, Hands& hands) {
    for (int charges = Blockers::generatorChargesOf(memory, generator, ball); charges > 0; --charges) {
        charge(generator, hands);
    }
}

bool Generators::isCandidate(const Chip& ball) {
    return ball.type != ChipKinds::BOMB;
}

std::vector<Generators::Change> Generators::choose(Kind kind, int colorId, int count, std::vector<Chip*> candidates,
                                                   const Timing& timing, const std::function<double()>& draw,
                                                   const MakesLine& makesLine) {
    std::erase_if(candidates, [](const Chip* ball) { return !isCandidate(*ball); });
    std::vector<Change> changes;
    // A ball passed over leaves the candidates without lowering `order`, so the loop ends when
    // enough are chosen or none remain. With a count of 3, a delay of 0.1 and a flight of 0.5, the
    // balls set off at 0.3, 0.2 and 0.1 and arrive at 0.8, 0.7 and 0.6.
    for (int order = count; order > 0 && !candidates.empty();) {
        Chip& ball = takeOne(candidates, draw);
        const int oldColor = ball.colorId;
        if (kind == COLOR && !paints(ball, colorId, makesLine)) {
            continue;
        }
        const double setsOff = order * timing.particleDelay;
        changes.push_back({ball.position, oldColor, setsOff, setsOff + timing.flight});
        --order;
    }
    return changes;
}

Generators::Made Generators::madeOf(Kind kind, int colorId, const Chip& ball, const std::function<double()>& draw) {
    switch (kind) {
    case STRIPED:
        // Drawn on arrival, not at the choice; exactly 0.5 gives the vertical chip.
        return {draw() > 0.5 ? ChipKinds::COMB_4X_HORIZONTAL : ChipKinds::COMB_4X_VERTICAL, ball.colorId};
    case DIAGONAL:
        return {ChipKinds::DIAGONAL, ball.colorId};
    case WRAPPED:
        return {ChipKinds::WRAPPED, ball.colorId};
    case COLOR:
        break;
    }
    return {ball.type, colorId};
}

bool Generators::isInPlace(const Chip& ball, const Grid<Chip*>& balls) {
    // Compares the record itself, so another ball now on that cell does not pass for the chosen
    // one.
    return !ball.isMoved && !ball.destroyed && balls[ball.position] == &ball;
}

void Generators::discharge(Chip& generator, Kind kind, const Settings& settings, Discharging& state, Timeline& timeline,
                           DischargeHands& hands, std::function<double()> draw) {
    if (generator.charges > 0) {
        return;
    }
    hands.showDischarge();
    // Refilled before the delay starts, so hits during the delay and the flights already count
    // towards the next discharge, and a second call meanwhile does nothing until those charges are
    // used up.
    generator.charges = settings.maxCharges;
    countDischarge(BlockerGeneratorStaticEvent::ADD_ANIMATED_COUNT);
    timeline.after(settings.delayGeneration, [&generator, kind, settings, &state, &timeline, &hands, draw] {
        generate(generator, kind, settings, state, timeline, hands, draw);
    });
}

} // namespace skyrowan
