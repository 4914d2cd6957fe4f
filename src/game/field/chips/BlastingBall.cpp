/*
 * Carries the view and the firing that the special chips have in common. The animated view is
 * requested by initSprite, arrives in onViewDelivered and takes over in onViewOnStage, which also
 * plays the creation effect. A strike goes through blow to fire, which passes the subclass's kind,
 * wait and dressing to GameChipBlowManager. A swap with another chip goes through
 * checkCombination, where Pairings decides on the two records and the chips here carry it out.
 */
#include "game/field/chips/BlastingBall.h"

#include "engine/display/Image.h"
#include "game/board/Pairings.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/effects/GameChipBlowManager.h"
#include "game/field/effects/GameChipTopDecoration.h"
#include "game/field/effects/GameChipView.h"
#include "game/field/effects/blasts/BlowData.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/StruckView.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/sound/Sounds.h"

namespace skyrowan {

void BlastingBall::construct(int colorId, std::string_view type) {
    BallMobile::construct(colorId, true);
    setType(type);
    // Each such fall lets the chip fall again after its blow; destroy takes the listener off.
    context().bus().addEventListener(GameEvents::ALL_BALLS_FELLDOWN_1, callback(this, &BlastingBall::onBallsFelldown));
}

void BlastingBall::destroy() {
    context().bus().removeEventListener(GameEvents::ALL_BALLS_FELLDOWN_1,
                                        callback(this, &BlastingBall::onBallsFelldown));
    BallMobile::destroy();
}

void BlastingBall::blow() {
    // A strike on a chip that is not armed, or whose blow is disabled, is dropped without effect.
    if (Firings::isArmed(record()) && blowEnabled()) {
        fire();
    }
}

void BlastingBall::fire() {
    GameChipBlowManager::blowChip(this, firingKind(), hitsWait(), [this](BlowData& blast) { dressBlast(blast); });
}

namespace {

/// What a pairing's firing asks of the views of its two chips.
class PairHands final : public Pairings::Hands {
public:
    PairHands(BlastingBall& asking, BallMobile& partner) : _asking(asking), _partner(partner) {}

    std::unique_ptr<Blows::Struck> struck(Pairings::Side side) override {
        return std::make_unique<StruckView>(side == Pairings::Side::ASKING ? _asking : _partner);
    }

private:
    // Plain references: the object lives only within checkCombination, which holds both chips.
    BlastingBall& _asking;
    BallMobile& _partner;
};

} // namespace

BallMobile::Pairing BlastingBall::checkCombination(BallMobile* partner) {
    if (!partner) {
        return NOT_COMBINATED;
    }
    // The last argument tells the rules whether this chip was the one selected first.
    const Pairings::Effect effect =
        Pairings::effect(record(), partner->record(), context().level().field->selectedBall1 == this);
    // Played before the pairs test, so a swap that makes no pairing also gets the sound its effect
    // names.
    context().get<Sounds>().playSound(std::string(effect.sound));
    if (!effect.pairs) {
        return NOT_COMBINATED;
    }
    // Holds the partner through the firing and removal below.
    Ref<BallMobile> other(partner);
    if (const auto made = Pairings::partnerMade(effect, partner->record())) {
        // The partner may become another kind of chip here. From this point only other is used,
        // since partner is the chip that was replaced.
        other = partner->replaceBy(ChipTypes::ballOf(*made));
    }
    // Comes after the replacement, so the record that is armed is that of the chip that will fire.
    Pairings::arm(effect, record(), other->record());
    PairHands hands(*this, *other);
    Pairings::fire(effect, record(), other->record(), hands);
    if (effect.removesBoth) {
        remove();
        other->remove();
    }
    return COMBINATED;
}

Ref<Texture> BlastingBall::texture() const {
    return ImageManagerMobile::getTexture(textureName());
}

void BlastingBall::startMoveHandler() {
    auto* view = as<GameChipView>(sprite());
    // Starts the jump once per fall, until playEndFalling clears the flag. The view is tested
    // first, so a chip with only a still image is not marked as jumping.
    if (view && !std::exchange(_isJumping, true)) {
        view->startJumpAnimation();
    }
}

void BlastingBall::playEndFalling() {
    _isJumping = false;
    if (auto* view = as<GameChipView>(sprite())) {
        view->stopJumpAnimation();
    }
}

void BlastingBall::initSprite() {
    GameChipBlowAnimationProperties request;
    request.animName = animationViewName();
    request.animType = GameChipBlowAnimationProperties::IDLE_ANIM_NAME;
    request.skinTypeId = colorId();
    request.animContainer = this;
    request.chipView = this;
    request.touchable = true;
    // The view comes back through this callback, so the chip may have no sprite when this method
    // returns.
    request.playCallback = callback(this, &BlastingBall::onViewDelivered);
    GameChipBlowAnimationManager::createBlowAnimation(request);
}

void BlastingBall::showStillImage() {
    showSprite(ImageManagerMobile::createImage(textureName()));
}

void BlastingBall::initDecoration() {
    // The decoration is made once and kept, however often this is called.
    if (!direction()) {
        setDirection(make<GameChipTopDecoration>(this, sprite()));
    }
}

void BlastingBall::onViewDelivered(DisplayObject* view) {
    setSprite(view);
    correctSize();
    // Being delivered is not enough: the creation effect waits until the view is on the stage.
    view->addEventListener(ADDED_TO_STAGE, callback(this, &BlastingBall::onViewOnStage));
}

void BlastingBall::onViewOnStage(Event& event) {
    auto* view = as<DisplayObject>(event.currentTarget());
    // Taken off at once, so putting the view on the stage again does not replay the creation
    // effect.
    view->removeEventListener(ADDED_TO_STAGE, callback(this, &BlastingBall::onViewOnStage));
    // The chip can be removed while its view is on the way; the late view is then hidden and
    // starts nothing.
    if (removed()) {
        view->setVisible(false);
        return;
    }
    // A limited chip has shown its still image until now.
    sprite()->setVisible(sprite() == view);
    // A still image may have become the sprite since delivery, so the animated view is set and
    // sized a second time.
    setSprite(view);
    correctSize();
    initDecoration();
    playCreateAnimation();
}

void BlastingBall::playCreateAnimation() {
    GameChipBlowAnimationProperties request;
    request.animName = animationViewName();
    request.animType = GameChipBlowAnimationProperties::CREATE_ANIM_NAME;
    // Unlike the idle view, this effect gets no container or chip, only a position, so it does not
    // belong to the chip.
    request.position = centerPosition();
    request.skinTypeId = colorId();
    GameChipBlowAnimationManager::createBlowAnimation(request);
}

} // namespace skyrowan
