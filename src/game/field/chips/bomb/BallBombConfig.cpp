/*
 * Ties setting names to the fields of two records; a key changed here no longer matches the
 * entries that use it.
 */
#include "game/field/chips/bomb/BallBombConfig.h"

namespace skyrowan {

void BallBombConfig::describe(Members<BallBombConfig>& members) {
    members.field("curve", &BallBombConfig::curve);
    members.field("particleScaleStart", &BallBombConfig::particleScaleStart);
    members.field("particleScaleEnd", &BallBombConfig::particleScaleEnd);
}

void FlyingScalableObjectParams::describe(Members<FlyingScalableObjectParams>& members) {
    // Lists only the fields added to FlyingObjectParams.
    members.field("scale", &FlyingScalableObjectParams::scale);
    members.field("scaleTransition", &FlyingScalableObjectParams::scaleTransition);
}

} // namespace skyrowan
