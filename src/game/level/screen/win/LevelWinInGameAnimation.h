#pragma once

#include "engine/core/Scope.h"
#include "game/level/screen/win/ILevelWinInGameAnimation.h"

#include <string>

namespace skyrowan {

class IBoneAnimation;
class LayoutBlock;

/// A win message that is a bone animation in a layout block, with a skin for the stars that were won.
class LevelWinInGameAnimation : public ILevelWinInGameAnimation {
public:
    static constexpr auto CONFIG_NAME = "LevelWinInGame";
    static constexpr auto ANIMATION_PREFIX = "Animation";
    static constexpr auto SKINS_PROPERTY_NAME = "skinNamesByStars";
    static constexpr int DEFAULT_MAX_COUNT = 5;

    void construct();
    void initialize() override;
    void play() override;
    void dispose() override;

    unsigned minUserMovesForShow() const override { return _minUserMovesForShow; }
    void setOnComplete(Callback<> onComplete) override { _completeCallback = std::move(onComplete); }
    Value params() const override { return _params; }
    void setParams(const Value& params) override;
    void updateLayout() override;
    void starCollected(int starsCount = CURRENT_STARS) override { updateAnimationSkinName(starsCount); }

protected:
    /// Joined, the two names are those of the layout description and of the animation entry.
    virtual void setupConfigName() {}
    virtual void parseParams() {}
    virtual void onAnimationInitComplete(IBoneAnimation* animation);
    virtual void startPlay();
    virtual void completeMessageAnimation();
    virtual void completeAllAnimation();

    void updateAnimationSkinName(int starsCount = CURRENT_STARS);
    void addAnimationToLayoutBlock(DisplayObject* view, LayoutBlock* block);
    void removeDelayCall() { _loadGuard.cancel(); }
    void removeAnimation();
    /// Chip bursts at random places of the screen, one after another.
    void startBlows();
    void stopBlows() { _blows.cancel(); }
    void createBlowAnim();

    std::string _configName = CONFIG_NAME;
    std::string _animationPrefix = ANIMATION_PREFIX;
    Ref<IBoneAnimation> _animation;
    Ref<LayoutBlock> _animationLayoutBlock;
    Value _params;
    Callback<> _completeCallback;
    double _blowScale = 1;
    /// From the end of the bone animation to the completion.
    double _blowTime = 1;
    int _maxBlowCount = DEFAULT_MAX_COUNT;
    unsigned _minUserMovesForShow = 999;

private:
    Value entry() const;

    Scope _loadGuard;
    Scope _blows;
    Scope _ending;
};

} // namespace skyrowan
