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

} // namespace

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
