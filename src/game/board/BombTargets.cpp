/*
 * Picks a colour bomb's targets from copies of the board's grids and changes no record. `of` maps
 * a pairing's sweep to one of three pickers, each with its own walking order, and returns cells,
 * which `recordsOf` turns into chips. Because the answer is only as fresh as the grids, a strike
 * that lands later checks its target again with `stands`.
 */
#include "game/board/BombTargets.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/records/levelfiles/GameConfig.h"

namespace skyrowan {

BombTargets::Targets BombTargets::of(Pairings::Sweep sweep, const Grid<Chip*>& balls, const Grid<Chip*>& blockers,
                                     const Chip& bomb, const Chip& partner) {
    switch (sweep) {
    case Pairings::Sweep::COLOR:
        return ofColor(balls, partner.colorId);
    case Pairings::Sweep::FIELD:
        return everythingBut(balls, blockers, &bomb);
    case Pairings::Sweep::CONVERSION:
        return convertibleBy(balls, &partner);
    case Pairings::Sweep::NONE:
        break;
    }
    return {};
}

std::vector<Chip*> BombTargets::recordsOf(const Targets& targets, const Grid<Chip*>& balls,
                                          const Grid<Chip*>& blockers) {
    std::vector<Chip*> records;
    for (const Blasts::Target target : targets) {
        // The grids must be the ones that the targets were picked from: in later copies the cell
        // may be empty or hold another chip.
        records.push_back(target.blocker ? blockers[target.cell] : balls[target.cell]);
    }
    return records;
}

bool BombTargets::stands(const Chip& target) {
    return !target.destroyed && !target.offBoard;
}

BombTargets::Targets BombTargets::ofColor(const Grid<Chip*>& balls, int color) {
    Targets targets;
    for (const GridPoint cell : balls.points()) {
        const Chip* ball = balls[cell];
        if (ball && ball->colorId == color && !ball->isMoved && !ball->blowed && !ball->removed) {
            targets.push_back({cell});
        }
    }
    return targets;
}

BombTargets::Targets BombTargets::everythingBut(const Grid<Chip*>& balls, const Grid<Chip*>& blockers,
                                                const Chip* bomb) {
    Targets targets;
    for (int x = 0; x < balls.size(); ++x) {
        for (int y = balls.size() - 1; y >= 0; --y) {
            const Chip* blocker = blockers[{x, y}];
            const Chip* ball = balls[{x, y}];
            // A cell gives at most one target: a blocker hides the ball under it, while a hole's
            // entry lets the ball through.
            if (blocker && blocker->type != ChipKinds::WHOLE) {
                targets.push_back({{x, y}, true});
            } else if (ball && ball != bomb) {
                targets.push_back({{x, y}});
            }
        }
    }
    return targets;
}

BombTargets::Targets BombTargets::convertibleBy(const Grid<Chip*>& balls, const Chip* partner) {
    Targets targets;
    for (int y = balls.size() - 1; y >= 0; --y) {
        for (int x = 0; x < balls.size(); ++x) {
            const Chip* ball = balls[{x, y}];
            if (ball && ball != partner && ball->colorId == partner->colorId &&
                ChipKinds::isBallColoringByType(ball->type)) {
                targets.push_back({{x, y}});
            }
        }
    }
    return targets;
}

std::optional<int> BombTargets::commonestColor(const Grid<Chip*>& balls, int spared) {
    std::optional<int> commonest;
    std::size_t most = 0;
    for (int color = 1; color <= GameConfig::BALLS_COUNT; ++color) {
        const std::size_t count = ofColor(balls, color).size();
        // The spared colour is taken without raising `most`, so a single ball of a later colour
        // still replaces it. With colour 2 spared, counts of 0, 9 and 1 for colours 1 to 3 and no
        // other balls, the answer goes from 2 to 3.
        if (color == spared && count > 0 && !commonest) {
            commonest = color;
        } else if (color != spared && count > most) {
            commonest = color;
            most = count;
        }
    }
    return commonest;
}

std::string_view BombTargets::convertedType(std::string_view partner, std::size_t nth) {
    if (partner == ChipKinds::DIAGONAL) {
        return ChipKinds::DIAGONAL;
    }
    return nth % 2 == 1 ? ChipKinds::COMB_4X_HORIZONTAL : ChipKinds::COMB_4X_VERTICAL;
}

} // namespace skyrowan
