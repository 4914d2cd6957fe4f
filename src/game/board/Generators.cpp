#include "game/board/Generators.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/FreeBalls.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <iterator>

namespace skyrowan {

namespace {

/// Takes the candidate that the draw picks out of the list.
Chip& takeOne(std::vector<Chip*>& candidates, const std::function<double()>& draw) {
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
    const int oldColor = ball.colorId;
    ball.colorId = colorId;
    if (makesLine(ball)) {
        ball.colorId = oldColor;
        return false;
    }
    return true;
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
    return !ball.isMoved && !ball.destroyed && balls[ball.position] == &ball;
}

} // namespace skyrowan
