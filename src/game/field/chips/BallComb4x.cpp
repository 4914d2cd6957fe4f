/*
 * Builds a striped chip and lets one flag, whether its type's stripe is horizontal, choose its
 * animation, its texture, its kind of firing and the direction of its idle glint. The flag is read
 * from the type in construct, and the other methods just look it up, so it has to be set before
 * any picture is asked for.
 */
#include "game/field/chips/BallComb4x.h"

#include "foundation/config/Config.h"
#include "foundation/utils/Mathf.h"
#include "game/animation/particles/ParticleBasedAnimation.h"
#include "game/field/effects/blasts/BlowData.h"
#include "game/field/match/FieldMobile.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/assets/IngameAnimationsConfig.h"
#include "game/shell/sound/Sounds.h"

namespace skyrowan {

void BallComb4x::construct(int colorId, std::string_view type) {
    BlastingBall::construct(colorId, type);
    _isHorizontal = ChipTypes::isBallBlowLineHorizontal(type);
    const bool isFull = ChipTypes::isBallSpecialByType(type);
    // The goal id comes before setTaskAvailable, which reads it: a limited type gets an empty id,
    // and that skips the look at the locker conditions.
    setTypeId(isFull ? GOAL_KEY : "");
    setTaskAvailable();
    context().get<Sounds>().playSound("sound_create_stripes");
    if (isFull) {
        initSprite();
    } else {
        showStillImage();
        initDecoration();
    }
}

std::string BallComb4x::animationViewName() const {
    return _isHorizontal ? IngameAnimationsConfig::COMB_4X_H : IngameAnimationsConfig::COMB_4X_V;
}

std::string BallComb4x::textureName() const {
    return fmt::format("ball4X{}Combo{}", _isHorizontal ? 'H' : 'V', colorId());
}

void BallComb4x::createIdleAnimation(const Value& parameters) {
    const auto view = sprite();
    if (!view) {
        return;
    }
    const auto glint = make<SimpleParticleAnimation>(parameters[0].toString(), parameters[1].toString());
    // Without its files it would never end, and each idle turn would add one more.
    if (!(glint->duration() > 0)) {
        return;
    }
    const double share = zeroIfNaN(parameters[2].toNumber());
    glint->setTouchable(false);
    if (_isHorizontal) {
        // With a share of 0.5 and a view 80 wide the glint sits 40 along the chip.
        glint->moveTo(view->width() * share, view->y());
    } else {
        glint->moveTo(view->x(), view->height() * share);
        // A quarter turn lays the same effect along the column, so one emitter serves both
        // directions.
        glint->setRotation(PI / 2);
    }
    glint->setScale(originScale());
    glint->setOnComplete(callback(glint.get(), [glint = glint.get()] { glint->removeFromParent(true); }));
    glint->play();
    addChild(glint);
}

void BallComb4x::setTaskAvailable() {
    BallMobile::setTaskAvailable();
    const auto& level = context().flags().currentLevel;
    if (level && !typeId().empty() && level->lockerConditions().has(typeId())) {
        setIsTaskAvailable(true);
    }
}

Firings::Kind BallComb4x::firingKind() const {
    return _isHorizontal ? Firings::Kind::STRIPED_HORIZONTAL : Firings::Kind::STRIPED_VERTICAL;
}

void BallComb4x::dressBlast(BlowData& blast) {
    // A blow that isn't big keeps the duration already in the blast.
    if (isBigBlow()) {
        const auto entry = _isHorizontal ? "BallStrippedMobileHorizontal" : "BallStrippedMobileVertical";
        blast.duration = zeroIfNaN(Config::getAnimationConfig(entry)["bigBlowDuration"].toNumber());
    }
}

} // namespace skyrowan
