#pragma once

#include "game/board/Firings.h"
#include "game/field/model/BallMobile.h"

namespace skyrowan {

struct BlowData;

/// What striped, wrapped and diagonal chips share: an animated view, and blasts that are armed anew after each fall.
class BlastingBall : public BallMobile {
public:
    /// Leaves the chip without a view: a subclass calls `initSprite` or `showStillImage`.
    void construct(int colorId, std::string_view type);
    void destroy() override;

    void blow() override;
    /// Hands its blast in, as its view dresses it, where the board has found that it fires.
    void fire();
    /// Makes the pairing that the board reads on the two records: the partner's replacement, what each is left to
    /// fire, and the firings in their order.
    Pairing checkCombination(BallMobile* partner) override;
    Ref<Texture> texture() const override;
    void startMoveHandler() override;
    void playEndFalling() override;

protected:
    virtual std::string animationViewName() const = 0;
    virtual std::string textureName() const = 0;
    /// How the chip fires, as it was made.
    virtual Firings::Kind firingKind() const = 0;
    /// The wait for the hits of its blast that its settings give; the board says when it applies.
    virtual double hitsWait() { return 0; }
    /// Completes how a blast that is about to be handed in shows, and what it takes off the chip's view.
    virtual void dressBlast(BlowData& /*blast*/) {}

    /// Asks for the animated view, which joins the chip a frame later.
    void initSprite();
    void showStillImage();
    void initDecoration();
    /// The blast stands in for it.
    void animateRemove() override {}

private:
    void onBallsFelldown() { setFallAfterBlowComplete(true); }
    void onViewDelivered(DisplayObject* view);
    void onViewOnStage(Event& event);
    void playCreateAnimation();

    bool _isJumping = false;
};

} // namespace skyrowan
