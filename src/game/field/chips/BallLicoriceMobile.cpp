#include "game/field/chips/BallLicoriceMobile.h"

#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "game/board/Licorice.h"
#include "game/board/Spawns.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/chips/view/ChipAnimation.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/sound/Sounds.h"

#include <cstdlib>

namespace skyrowan {

namespace {

/// Far above the chips' colours, and different from one licorice to the next, so that no run takes it in.
constexpr double FIRST_COLOR = 100000;
constexpr double COLOR_RANGE = 10000;

/// Whether this game's configuration gives the licorice an animation, once asked.
struct AnimationLook {
    int check = ChipAnimation::ANIMATION_CONFIG_NOT_CHECKED;
};

} // namespace

bool BallLicoriceMobile::hasAnimation() {
    int& animationCheck = context().one<AnimationLook>().check;
    if (animationCheck == ChipAnimation::ANIMATION_CONFIG_NOT_CHECKED) {
        animationCheck = ChipAnimation::isConfigExists(std::string(ANIMATION_NAME))
                             ? ChipAnimation::ANIMATION_CONFIG_EXISTS
                             : ChipAnimation::ANIMATION_CONFIG_MISSING;
    }
    return animationCheck == ChipAnimation::ANIMATION_CONFIG_EXISTS;
}

void BallLicoriceMobile::construct(int layers, bool) {
    BallMobile::construct(toInt32(FIRST_COLOR + COLOR_RANGE * Chance::random()), true);
    context().bus().addEventListener(GameEvents::BALL_BLOWED, callback(this, &BallLicoriceMobile::onBallBlow));
    setAnimationType(ANIMATION_NAME);
    setId(layers);
    setType(ChipTypes::LICORICE);
    setClipName(std::string(CLIP_NAME) + std::to_string(layers));
    showSprite(ImageManagerMobile::createImage(clipName()), SIDE_MARGIN);
    setTypeId(GOAL_KEY);
    Spawns::ofLevel().joins(record());
    setTaskAvailable();
    if (hasAnimation()) {
        _animation = make<ChipAnimation>(std::string(ANIMATION_NAME));
        _animation->initialize(this, layers);
        _animation->setVisible(true);
    }
}

void BallLicoriceMobile::destroy() {
    if (destroyed()) {
        return;
    }
    BallMobile::destroy();
    context().bus().removeEventListener(GameEvents::BALL_BLOWED, callback(this, &BallLicoriceMobile::onBallBlow));
    Spawns::ofLevel().leaves(record());
}

void BallLicoriceMobile::dispose() {
    if (_animation) {
        std::exchange(_animation, nullptr)->release();
    }
    BallMobile::dispose();
}

void BallLicoriceMobile::setTaskAvailable() {
    const auto& level = context().flags().currentLevel;
    if (!isTaskAvailable() && level) {
        const bool isWanted = level->lockerConditions().has(GOAL_KEY) || level->bossModeConditions().has(GOAL_KEY);
        setIsTaskAvailable(isWanted);
    }
    BallMobile::setTaskAvailable();
}

Ref<Texture> BallLicoriceMobile::texture() const {
    return ImageManagerMobile::getTexture(std::string(CLIP_NAME) + std::to_string(std::max(layers() - 1, 1)));
}

Point BallLicoriceMobile::centerPosition() const {
    const auto rest = posSprite();
    return rest ? Point{x(), y()} + *rest : GameChip::centerPosition();
}

bool BallLicoriceMobile::isAnimationReady() const {
    return _animation && _animation->isViewReady();
}

void BallLicoriceMobile::createIdleAnimation(const Value&) {
    if (isAnimationReady()) {
        _animation->doIdleAction(false);
    }
}

// Hits

void BallLicoriceMobile::onBallBlow(BallMobile* removed) {
    if (!parent()) {
        destroy();
        return;
    }
    const GridPoint offset = removed->position() - position();
    if (removed != this && std::abs(offset.x) + std::abs(offset.y) == 1 && removed->inLine()) {
        blow();
    }
}

void BallLicoriceMobile::blow() {
    const double wait = blowLength();
    const Licorice::Hit hit = Licorice::hit(record(), wait > 0);
    setLayer();
    if (hit == Licorice::Hit::PEELS) {
        afterBlow(wait, &BallLicoriceMobile::takeLayer);
    } else if (hit == Licorice::Hit::NOW) {
        takeLayer();
    }
}

double BallLicoriceMobile::blowLength() const {
    return _animation ? _animation->blowLength(layers()) : 0;
}

void BallLicoriceMobile::afterBlow(double wait, void (BallLicoriceMobile::*then)()) {
    if (isAnimationReady()) {
        _animation->doBlowAction();
    }
    context().level().field->timeline().after(wait, [ball = Ref(this), then] {
        if (!ball->destroyed()) {
            (ball.get()->*then)();
        }
    });
}

void BallLicoriceMobile::takeLayer() {
    switch (Licorice::takes(record())) {
    case Licorice::Takes::GOES:
        destroy();
        break;
    case Licorice::Takes::LAST:
        takeLastLayer();
        break;
    case Licorice::Takes::LAYER:
        if (!blowed() && !removed() && blowEnabled()) {
            if (_animation) {
                _animation->setAnimIndex(layers() - 1);
            }
            Spawns::ofLevel().leaves(record());
            Licorice::peel(record());
            Spawns::ofLevel().joins(record());
            context().bus().dispatch(GameEvents::BLOCKER_BLOWED, this);
        }
        break;
    }
}

void BallLicoriceMobile::takeLastLayer() {
    Licorice::scoreLast(record());
    context().get<Sounds>().playSound(DESTROY_SOUND);
    if (blowed() || removed() || !blowEnabled()) {
        return;
    }
    BallMobile::blow();
    if (blowLength() <= 0) {
        destroy();
    } else {
        removeBallFromBallsMatrix();
    }
}

bool BallLicoriceMobile::blowEnabled() {
    if (!context().level().field) {
        return true;
    }
    BlowHands hands(*this);
    const auto cover = blocker();
    return Licorice::mayTake(record(), cover ? &cover->record() : nullptr, isInGrid(), hands);
}

// Removal

void BallLicoriceMobile::remove() {
    if (!blowed()) {
        blow();
        return;
    }
    if (const double wait = blowLength(); wait > 0) {
        afterBlow(wait, &BallLicoriceMobile::removeNow);
    } else {
        removeNow();
    }
}

void BallLicoriceMobile::removeNow() {
    BallMobile::remove();
}

void BallLicoriceMobile::animateRemove() {
    if (isAnimationReady()) {
        _animation->setVisible(false);
        return;
    }
    if (!playBlowAnimation()) {
        return;
    }
    requestBlowAnimation(std::string(ANIMATION_NAME), layers());
}

} // namespace skyrowan
