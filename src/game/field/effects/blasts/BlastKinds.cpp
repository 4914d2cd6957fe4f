/*
 * Finds the name of the animation for a blast by looking up its chip type in one constant table. A
 * row holds a plain pair of names and, for some types, a second pair for big blasts. The blast's
 * `big` flag picks the pair first, then `blowsCount` picks the name within it.
 */
#include "game/field/effects/blasts/BlastKinds.h"

#include "game/field/model/ChipTypes.h"
#include "game/shell/assets/IngameAnimationsConfig.h"

#include <algorithm>

namespace skyrowan {

namespace {

using Name = IngameAnimationsConfig;

/// The animations of a chip's last blast and of those before it; an empty name stands for the last one's.
struct Stages {
    std::string_view last;
    std::string_view earlier;
};

constexpr struct Kind {
    std::string_view type;
    Stages plain;
    /// Empty when a big blast looks the same.
    Stages big;
} KINDS[] = {
    {ChipTypes::COMB_4X_HORIZONTAL, {Name::COMB_4X_H}, {Name::L_COMB_AND_4XH_COMB2, Name::L_COMB_AND_4XH_COMB}},
    {ChipTypes::COMB_4X_VERTICAL, {Name::COMB_4X_V}, {Name::L_COMB_AND_4XV_COMB2, Name::L_COMB_AND_4XV_COMB}},
    {ChipTypes::COMB_4X_LIMITED_HORIZONTAL, {Name::COMB_4XH_LIMITED}},
    {ChipTypes::COMB_4X_LIMITED_VERTICAL, {Name::COMB_4XV_LIMITED}},
    {ChipTypes::WRAPPED, {Name::COMB_L_FINAL, Name::COMB_L}, {Name::COMB_L_AND_COMB_L}},
    {ChipTypes::WRAPPED_LIMITED, {Name::COMB_L_LIMITED}},
    {ChipTypes::DIAGONAL, {Name::COMB_T}},
    {ChipTypes::DIAGONAL_LIMITED, {Name::COMB_T_LIMITED}},
    {ChipTypes::LINE_DESTROYER_HORIZONTAL, {Name::BALL_LINE_DESTROYER_H}},
    {ChipTypes::LINE_DESTROYER_VERTICAL, {Name::BALL_LINE_DESTROYER_V}},
};

const Kind* kindOf(const Firings::Firing& blast) {
    const Kind* kind = std::ranges::find(KINDS, blast.type, &Kind::type);
    // A type without a row ends the search at the array's end, which must not be read, so it
    // becomes null here and an empty name in `getAnimationName`.
    return kind == std::end(KINDS) ? nullptr : kind;
}

} // namespace

std::string_view BlastKinds::getAnimationName(const Firings::Firing& blast) {
    const Kind* kind = kindOf(blast);
    if (!kind) {
        return {};
    }
    // A big COMB_4X_HORIZONTAL uses its big pair, while a big DIAGONAL has none and falls back on
    // COMB_T.
    const Stages& stages = blast.big && !kind->big.last.empty() ? kind->big : kind->plain;
    // With `blowsCount` 2 a plain WRAPPED gives COMB_L, and with 1 COMB_L_FINAL. A big WRAPPED has
    // no earlier name, so it gives COMB_L_AND_COMB_L both times.
    return blast.blowsCount > 1 && !stages.earlier.empty() ? stages.earlier : stages.last;
}

} // namespace skyrowan
