#pragma once

#include "game/ui/lockers/LoadingLockerBasic.h"

namespace skyrowan {

class IBoneAnimation;
class LayoutBlock;
class Quad;

/// The locker of a game that configures no views for it: a mask, an animation and, during a splash, a text.
class LoadingLocker : public LoadingLockerBasic {
public:
    static constexpr auto ANIMATION_NAME = "LoadingLockerAnimation";
    static constexpr auto TEXT_FIELD_NAME = "LoadingLockerText";
    static constexpr auto TEXT_LOCALE_TAG = "loading_text";

    void activate(bool isSplash = false, DisplayObjectContainer* background = nullptr,
                  DisplayObjectContainer* alternate = nullptr) override;
    void disable() override;
    void updateView() override;

protected:
    void init() override;

private:
    void initText();
    void initAnimation();
    void onAnimationReady();

    Ref<Quad> _shade;
    Ref<IBoneAnimation> _animation;
    Ref<LayoutBlock> _animationLayoutBlock;
    Ref<LayoutBlock> _textFieldLayoutBlock;
};

} // namespace skyrowan
