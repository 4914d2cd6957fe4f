/*
 * Sorts a swapped pair by the two chips' types and works out what it does as plain data, before
 * anything on the board changes. `effect` describes the pairing; the replacement from
 * `partnerMade` has to stand before `arm` writes blow counts onto the records, and `fire` then
 * strikes the sides in the listed order. Types are matched from the asking side, so a mixed pair
 * can be known to one chip alone: striped asking wrapped pairs, wrapped asking striped does not.
 */
#include "game/board/Pairings.h"

#include "game/board/ChipKinds.h"

#include <algorithm>
#include <initializer_list>

namespace skyrowan {

namespace {

using K = ChipKinds;

bool isOneOf(std::string_view type, std::initializer_list<std::string_view> types) {
    return std::ranges::count(types, type) > 0;
}

bool isStriped(std::string_view type) {
    return isOneOf(
        type, {K::COMB_4X_HORIZONTAL, K::COMB_4X_VERTICAL, K::COMB_4X_LIMITED_HORIZONTAL, K::COMB_4X_LIMITED_VERTICAL});
}

Pairings::Pairing ofStriped(std::string_view partner) {
    if (isStriped(partner)) {
        return Pairings::STRIPES;
    }
    return isOneOf(partner, {K::WRAPPED, K::WRAPPED_LIMITED}) ? Pairings::STRIPES_AND_WRAPPED : Pairings::NONE;
}

// The asking chip may be a limited one, but the partner must be full: limited asking full pairs,
// full asking limited gives `NONE`.
Pairings::Pairing ofWrapped(std::string_view partner) {
    if (partner == K::WRAPPED) {
        return Pairings::WRAPPED_AND_WRAPPED;
    }
    return partner == K::DIAGONAL ? Pairings::WRAPPED_AND_DIAGONAL : Pairings::NONE;
}

Pairings::Pairing ofDiagonal(std::string_view partner) {
    return isOneOf(partner, {K::COMB_4X_HORIZONTAL, K::COMB_4X_VERTICAL, K::DIAGONAL}) ? Pairings::DIAGONALS
                                                                                       : Pairings::NONE;
}

Pairings::Pairing ofBomb(std::string_view partner) {
    if (partner == K::BOMB) {
        return Pairings::BOMB_AND_BOMB;
    }
    if (isOneOf(partner, {K::SIMPLE, K::GINGERMAN, K::TIMEBOMB, K::MARKED_CANDY, K::LINE_DESTROYER_HORIZONTAL,
                          K::LINE_DESTROYER_VERTICAL})) {
        return Pairings::BOMB_AND_COLOR;
    }
    if (isOneOf(partner, {K::COMB_4X_HORIZONTAL, K::COMB_4X_VERTICAL, K::DIAGONAL})) {
        return Pairings::BOMB_AND_SPECIAL;
    }
    return partner == K::WRAPPED ? Pairings::BOMB_AND_WRAPPED : Pairings::NONE;
}

using Side = Pairings::Side;

/// A striped partner of the asking chip's own direction is turned across, so that the two sweep a row and a column.
std::string_view crossingOf(const Chip& asking, const Chip& partner) {
    // Two horizontal chips turn the partner vertical; a horizontal and a vertical one already
    // cross, so nothing is replaced.
    const bool isRow = K::isBallBlowLineHorizontal(asking.type);
    if (K::isBallBlowLineHorizontal(partner.type) != isRow) {
        return {};
    }
    return isRow ? K::COMB_4X_VERTICAL : K::COMB_4X_HORIZONTAL;
}

} // namespace

Pairings::Effect Pairings::effect(const Chip& asking, const Chip& partner, bool askingMovedFirst) {
    Effect made{.pairing = of(asking.type, partner.type), .pairs = true};
    switch (made.pairing) {
    case STRIPES:
        made.sound = "sound_mix_stripes_stripes";
        // Either striped chip gets this same pairing when asked, so the move order picks the one
        // that carries it out, and the two do not fire twice.
        made.pairs = askingMovedFirst;
        made.partnerBecomes = crossingOf(asking, partner);
        made.fires = {Side::PARTNER, Side::ASKING};
        break;
    case STRIPES_AND_WRAPPED:
        made.sound = "sound_mix_ninja_stripes";
        made.fires = {Side::ASKING, Side::PARTNER};
        break;
    case WRAPPED_AND_WRAPPED:
        made.sound = "sound_mix_ninja_ninja";
        // A plain ball here keeps the partner from making a second blast beside the asking chip's
        // big one.
        made.partnerBecomes = K::SIMPLE;
        made.fires = {Side::PARTNER, Side::ASKING};
        break;
    case WRAPPED_AND_DIAGONAL:
        made.sound = "sound_mix_ninja_diagonal";
        made.fires = {Side::PARTNER, Side::ASKING};
        break;
    case DIAGONALS:
        made.sound = "sound_mix_diagonal_diagonal";
        made.fires = {Side::ASKING, Side::PARTNER};
        made.removesBoth = true;
        break;
    case BOMB_AND_COLOR:
        // The colour clear sounds its own blast.
        made.finishesMove = true;
        made.sweep = Sweep::COLOR;
        break;
    case BOMB_AND_BOMB:
        made.sound = "sound_mix_color_color";
        made.sweep = Sweep::FIELD;
        break;
    case BOMB_AND_SPECIAL:
        made.sound = "sound_mix_color_stripes";
        made.finishesMove = true;
        made.sweep = Sweep::CONVERSION;
        break;
    case BOMB_AND_WRAPPED:
        made.sound = "sound_mix_ninja_color";
        made.finishesMove = true;
        made.partnerBecomes = K::BOMB;
        made.sweep = Sweep::COLOR;
        break;
    // Also drops the `pairs` set at the start, so kinds that do not pair come back wholly blank.
    default:
        return {};
    }
    // The sound and the pairing stay, so a striped chip moved second still answers `STRIPES` but
    // fires and replaces nothing.
    if (!made.pairs) {
        made.fires.clear();
        made.partnerBecomes = {};
    }
    return made;
}

std::optional<MadeChip> Pairings::partnerMade(const Effect& effect, const Chip& partner) {
    if (effect.partnerBecomes.empty()) {
        return std::nullopt;
    }
    return MadeChip{effect.partnerBecomes, partner.colorId};
}

void Pairings::arm(const Effect& effect, Chip& asking, Chip& partner) {
    if (!effect.pairs) {
        return;
    }
    switch (effect.pairing) {
    case STRIPES_AND_WRAPPED:
        asking.isBigBlow = true;
        // One blast for the rows and one for the columns; the partner turns plain on its own
        // record, with no replacement from `partnerMade`.
        asking.blowsCount = 2;
        partner.type = K::SIMPLE;
        partner.blowsCount = 1;
        break;
    case WRAPPED_AND_WRAPPED:
        asking.isBigBlow = true;
        // This expects the partner to be the replacement already, as its type is not touched here.
        asking.blowsCount = 1;
        partner.blowsCount = 1;
        break;
    default:
        break;
    }
}

void Pairings::fire(const Effect& effect, Chip& asking, Chip& partner, Hands& hands) {
    // A side's view is asked for just before its strike, so what the first strike did is already
    // on the records; null skips that side.
    for (const Side side : effect.fires) {
        if (const std::unique_ptr<Blows::Struck> struck = hands.struck(side)) {
            Blows::strikeChip(side == Side::ASKING ? asking : partner, *struck);
        }
    }
}

Pairings::Pairing Pairings::of(std::string_view type, std::string_view partner) {
    if (isStriped(type)) {
        return ofStriped(partner);
    }
    if (isOneOf(type, {K::WRAPPED, K::WRAPPED_LIMITED})) {
        return ofWrapped(partner);
    }
    if (isOneOf(type, {K::DIAGONAL, K::DIAGONAL_LIMITED})) {
        return ofDiagonal(partner);
    }
    return type == K::BOMB ? ofBomb(partner) : NONE;
}

} // namespace skyrowan
