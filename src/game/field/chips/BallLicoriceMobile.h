#pragma once

#include "game/board/Licorice.h"
#include "game/field/model/BallMobile.h"

#include <memory>

namespace skyrowan {

class ChipAnimation;

/// A ball-like obstacle of one to five layers that falls and swaps like a ball, never matches, and loses a layer to
/// each hit: a matched neighbour, a blast or a booster on its cell. What a hit and its removal do is the board's
/// (`Licorice::strike`, `Licorice::remove`); the view plays the peel and the crumble and tells the layer taken.
class BallLicoriceMobile : public BallMobile {
public:
    static constexpr std::string_view GOAL_KEY = "tl";
    static constexpr std::string_view ANIMATION_NAME = "BallLicoriceMobile";
    static constexpr std::string_view CLIP_NAME = "blockerLicorice";
    static constexpr auto DESTROY_SOUND = "sound_destroy_bag";
    /// Its picture keeps this far from the cell's sides, whatever the field's padding.
    static constexpr double SIDE_MARGIN = 5;

    /// The layers; the flag changes nothing.
    void construct(int layers, bool fromChild = false);
    void destroy() override;
    void dispose() override;

    int layers() const { return id(); }
    /// Struck as any strike is, on the board (`strikeOnBoard`), which carries out the hit.
    void blow() override;
    void remove() override;
    /// What the board's hit asks of the view (`Licorice::strike`).
    std::shared_ptr<LicoriceHands> hitHands();
    /// Where its view rests, whatever a bounce does to it now.
    Point centerPosition() const override;
    void createIdleAnimation(const Value& parameters = {}) override;
    /// The picture of one layer fewer: the goal panel flies it when the last goes.
    Ref<Texture> texture() const override;

protected:
    void setTaskAvailable() override;
    void animateRemove() override;
    void removeView() override {}
    double removalSeconds() const override { return 0; }

private:
    /// What the board's hit asks of the view.
    class HitHands;

    static bool hasAnimation();

    void onBallBlow(BallMobile* removed);
    bool isAnimationReady() const;
    /// What the blow of the state of its layers lasts in its skeleton's file: a hit, or its removal with the last
    /// layer, holds it that long on the board's clock; 0 without a blow to play.
    double blowLength() const;

    Ref<ChipAnimation> _animation;
};

} // namespace skyrowan
