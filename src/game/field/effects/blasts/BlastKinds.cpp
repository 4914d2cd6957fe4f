#include "game/field/effects/blasts/BlastKinds.h"

#include "game/field/chips/BallComb4x.h"
#include "game/field/chips/BallDiagonalBoosterMobile.h"
#include "game/field/effects/blasts/BlowData.h"
#include "game/field/match/GameChipTemplates.h"
#include "game/shell/assets/IngameAnimationsConfig.h"

#include <algorithm>

namespace skyrowan {

namespace {

using Cells = GameChipTemplates::Cells;
using Name = IngameAnimationsConfig;
using Shapes = GameChipTemplates;

Cells stripes(const BlowData& blast) {
    if (blast.direction == BlowData::HORIZONTAL) {
        return blast.bigBlow ? Shapes::booster4xAndL_H_Template(blast.position)
                             : Shapes::booster4x_H_Template(blast.position);
    }
    return blast.bigBlow ? Shapes::booster4xAndL_V_Template(blast.position)
                         : Shapes::booster4x_V_Template(blast.position);
}

Cells square(const BlowData& blast) {
    return blast.bigBlow ? Shapes::boosterLBigTemplate(blast.position) : Shapes::boosterLTemplate(blast.position);
}

template <int BEAM = Shapes::SIZE>
Cells row(const BlowData& blast) {
    return Shapes::booster4x_H_Template(blast.position, BEAM);
}

template <int BEAM = Shapes::SIZE>
Cells column(const BlowData& blast) {
    return Shapes::booster4x_V_Template(blast.position, BEAM);
}

template <int BEAM = Shapes::SIZE>
Cells diagonals(const BlowData& blast) {
    return Shapes::boosterTTemplate(blast.position, BEAM);
}

/// The animations of a chip's last blast and of those before it; an empty name stands for the last one's.
struct Stages {
    std::string_view last;
    std::string_view earlier;
};

constexpr struct Kind {
    std::string_view type;
    Cells (*cells)(const BlowData&);
    Stages plain;
    /// Empty when a big blast looks the same.
    Stages big;
} KINDS[] = {
    {ChipTypes::COMB_4X_HORIZONTAL,
     stripes,
     {Name::COMB_4X_H},
     {Name::L_COMB_AND_4XH_COMB2, Name::L_COMB_AND_4XH_COMB}},
    {ChipTypes::COMB_4X_VERTICAL, stripes, {Name::COMB_4X_V}, {Name::L_COMB_AND_4XV_COMB2, Name::L_COMB_AND_4XV_COMB}},
    {ChipTypes::COMB_4X_LIMITED_HORIZONTAL, row<BallComb4x::BEAM_SIZE>, {Name::COMB_4XH_LIMITED}},
    {ChipTypes::COMB_4X_LIMITED_VERTICAL, column<BallComb4x::BEAM_SIZE>, {Name::COMB_4XV_LIMITED}},
    {ChipTypes::WRAPPED, square, {Name::COMB_L_FINAL, Name::COMB_L}, {Name::COMB_L_AND_COMB_L}},
    {ChipTypes::WRAPPED_LIMITED, square, {Name::COMB_L_LIMITED}},
    {ChipTypes::DIAGONAL, diagonals<>, {Name::COMB_T}},
    {ChipTypes::DIAGONAL_LIMITED, diagonals<BallDiagonaLimitedBoosterMobile::BEAM_SIZE>, {Name::COMB_T_LIMITED}},
    {ChipTypes::LINE_DESTROYER_HORIZONTAL, row<>, {Name::BALL_LINE_DESTROYER_H}},
    {ChipTypes::LINE_DESTROYER_VERTICAL, column<>, {Name::BALL_LINE_DESTROYER_V}},
};

const Kind* kindOf(const BlowData& blast) {
    const Kind* kind = std::ranges::find(KINDS, blast.type, &Kind::type);
    return kind == std::end(KINDS) ? nullptr : kind;
}

} // namespace

std::string_view BlastKinds::getAnimationName(const BlowData& blast) {
    const Kind* kind = kindOf(blast);
    if (!kind) {
        return {};
    }
    const Stages& stages = blast.bigBlow && !kind->big.last.empty() ? kind->big : kind->plain;
    return blast.blowsCount > 1 && !stages.earlier.empty() ? stages.earlier : stages.last;
}

std::vector<GridPoint> BlastKinds::getBlowedPositions(const BlowData& blast) {
    const Kind* kind = kindOf(blast);
    return kind ? kind->cells(blast) : Cells();
}

bool BlastKinds::firesBeams(const BlowData& blast) {
    const Kind* kind = kindOf(blast);
    return kind && kind->cells != square;
}

} // namespace skyrowan
