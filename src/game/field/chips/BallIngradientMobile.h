#pragma once

#include "game/field/model/BallMobile.h"

namespace skyrowan {

/// A drop item: a ball-like chip that never matches or breaks, and leaves the field for its goal when a fall ends
/// with it on an exit cell. It is also the base of the puzzle drop.
class BallIngradientMobile : public BallMobile {
public:
    static constexpr std::string_view VIEW_PREFIX = "BallIngradientCompositeView_";
    /// Far above the chips' colours, so that no run takes a drop in.
    static constexpr double FIRST_COLOR = 100000;
    static constexpr double COLOR_RANGE = 10000;

    /// The id is the drop's kind, 0 to 3.
    void construct(int id, bool fromChild = false);
    void destroy() override;

    /// On an exit cell; then it may be collected, which this also notes.
    bool isOnRemoveCell();
    /// Collects it when it may be; does nothing otherwise.
    void remove() override;
    /// No blow damages a drop, nor shows on it.
    void blow() override {}
    void blowView() override {}
    std::string blower() const override { return type(); }
    Ref<DisplayObject> compositeView() override;

    /// Set where it stands on an exit cell, and cleared as its collection begins.
    bool canBeRemoved = false;

protected:
    virtual void init();
    /// Tells the goals that it is collected.
    virtual void dispachRemove();
    /// Hands its flying copy to the goal panel.
    virtual void onCompleteRemove(DisplayObject* copy);
    void animateRemove() override;

    /// A colour that matches nothing.
    static int drawColor();

    std::string _soundRemove = "sound_down_fruit";

private:
    void onAllBallsFelldown();
    void onMoveEnd();
    void onCopyBounced(DisplayObject* copy);
};

} // namespace skyrowan
