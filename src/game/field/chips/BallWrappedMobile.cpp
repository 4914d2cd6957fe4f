/*
 * Gives a blasting chip its wrapped look, its number of blows and a layer of sparks, while
 * BlastingBall does the firing. The sparks start with the idle animation and end when a blast is
 * handed in or the chip is disposed of. The limited kind is built as a full wrapped chip first and
 * then changed in type and blow count.
 */
#include "game/field/chips/BallWrappedMobile.h"

#include "foundation/config/Config.h"
#include "foundation/utils/Mathf.h"
#include "game/animation/particles/ParticleBasedAnimation.h"
#include "game/board/BlastTimes.h"
#include "game/field/effects/blasts/BlowData.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/Context.h"
#include "game/shell/assets/IngameAnimationsConfig.h"
#include "game/shell/assets/SubTexturesConfig.h"
#include "game/shell/sound/Sounds.h"

namespace skyrowan {

namespace {

constexpr auto SPARKS_EMITTER = "ballWrappedAnimation";
constexpr double ENDLESS = -1;

} // namespace

void BallWrappedMobile::construct(int colorId, bool /*fromChild*/) {
    BlastingBall::construct(colorId, ChipTypes::WRAPPED);
    context().get<Sounds>().playSound("sound_create_ninja");
    initSprite();
    setBlowsCount(2);
    // Read once here and returned by hitsWait each time the chip fires.
    _firstBlowDelay = BlastTimes::wrappedFirstHits(Config::getAnimationConfig(className().name()));
}

void BallWrappedMobile::dispose() {
    removeSparks();
    BlastingBall::dispose();
}

std::string BallWrappedMobile::animationViewName() const {
    return IngameAnimationsConfig::COMB_L;
}

std::string BallWrappedMobile::textureName() const {
    return SubTexturesConfig::BALL_LCOMB_TEXTURE + std::to_string(colorId());
}

void BallWrappedMobile::createIdleAnimation(const Value& /*parameters*/) {
    // Calling this again while sparks play changes nothing; without a sprite there is no place to
    // put them.
    if (_sparks || !sprite()) {
        return;
    }
    _sparks = make<SimpleParticleAnimation>(SPARKS_EMITTER, SubTexturesConfig::BALL_BOMB_PARTICLE_TEXTURE);
    _sparks->moveTo(sprite()->x(), sprite()->y());
    addChildAt(_sparks, 0);
    _sparks->setDuration(ENDLESS);
    _sparks->play();
}

void BallWrappedMobile::removeSparks() {
    // The field is emptied first, so a later createIdleAnimation can make new sparks.
    if (const auto sparks = std::exchange(_sparks, nullptr)) {
        sparks->removeFromParent(true);
    }
}

void BallWrappedMobile::dressBlast(BlowData& blast) {
    if (const auto view = sprite()) {
        // The middle of the view in whole pixels: x 100 and width 70 give 135.
        blast.positionAnimation = Point{x() + toInt32(view->width() / 2), y() + toInt32(view->height() / 2)};
    }
    removeSparks();
}

void BallWrappedLimitedMobile::construct(int colorId, bool fromChild) {
    BallWrappedMobile::construct(colorId);
    setType(ChipTypes::WRAPPED_LIMITED);
    if (!fromChild) {
        // The animated view comes later, so a still image stands in until then. It must come
        // before the sparks, which need a sprite to be placed on.
        showStillImage();
        createIdleAnimation();
    }
    // Must follow the base construct, which sets two blows.
    setBlowsCount(1);
}

} // namespace skyrowan
