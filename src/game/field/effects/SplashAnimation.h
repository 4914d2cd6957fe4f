#pragma once

#include "engine/core/Scope.h"
#include "game/animation/IGameObjectAnimation.h"

namespace skyrowan {

class IBoneAnimation;
class LayoutBlock;

/// The praise for a move that removed many chips. It disposes itself when the level is won, and then shows no more.
class SplashAnimation : public IGameObjectAnimation {
public:
    /// -1 for a move that earns none.
    static int getComboIndex(int levelId, double ballsRemoved);

    void construct();
    void dispose() override;

    void playCombo(int index);
    void updateLayout();

    void play() override {}
    void setOnComplete(Callback<>) override {}
    void setDuration(double) override {}
    void setColorId(int) override {}

private:
    void initAnimation();
    void onAnimationReady();
    void playAnimation();
    void disposeAnim();

    Ref<IBoneAnimation> _animation;
    Ref<LayoutBlock> _animationLayoutBlock;
    std::string _currentSkin;
    Scope _scope;
};

} // namespace skyrowan
