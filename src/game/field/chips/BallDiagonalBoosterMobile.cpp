/*
 * Builds the diagonal chip and its limited variant, which goes through the whole construction of
 * the first, creation sound included, before it changes what differs.
 */
#include "game/field/chips/BallDiagonalBoosterMobile.h"

#include "game/field/model/ChipTypes.h"
#include "game/session/Context.h"
#include "game/shell/assets/IngameAnimationsConfig.h"
#include "game/shell/sound/Sounds.h"

namespace skyrowan {

void BallDiagonalBoosterMobile::construct(int colorId, bool /*fromChild*/) {
    BlastingBall::construct(colorId, ChipTypes::DIAGONAL);
    context().get<Sounds>().playSound("sound_create_diagonal");
    initSprite();
}

std::string BallDiagonalBoosterMobile::animationViewName() const {
    return IngameAnimationsConfig::COMB_T;
}

std::string BallDiagonalBoosterMobile::textureName() const {
    return fmt::format("ballTCombo{}", colorId());
}

void BallDiagonaLimitedBoosterMobile::construct(int colorId, bool fromChild) {
    BallDiagonalBoosterMobile::construct(colorId);
    // This has to follow the base call, which sets DIAGONAL and would otherwise overwrite the
    // limited type.
    setType(ChipTypes::DIAGONAL_LIMITED);
    if (!fromChild) {
        showStillImage();
        initDecoration();
    }
}

} // namespace skyrowan
