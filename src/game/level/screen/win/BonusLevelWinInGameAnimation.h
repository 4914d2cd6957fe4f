#pragma once

#include "foundation/records/Record.h"
#include "game/level/screen/win/LevelWinInGameAnimation.h"

#include <vector>

namespace skyrowan {

class DialogView;
class ParticleFactory;
class Quad;
class Sprite;
class VisualCounter;

/// Where the decoration of the bonus level's win message stands, and which view it is.
class BLDecorationProperties : public Record<BLDecorationProperties> {
public:
    static void describe(Members<BLDecorationProperties>& members);

    std::string viewName;
    std::string hAlign = "center";
    std::string vAlign = "center";
    std::string layoutName;
};

/// The win message of a bonus level: the screen darkens, a counter runs up to the prize, coins rain, a decoration
/// shows and a bone animation plays once at the end.
class BonusLevelWinInGameAnimation : public LevelWinInGameAnimation {
public:
    static constexpr auto CONFIG_NAME = "BonusLevelWinInGame";
    static constexpr auto ANIMATION_PREFIX = "Animation";
    static constexpr auto COUNTER_PREFIX = "Counter";
    static constexpr auto COUNTER_TEXT_CONFIG_NAME = "BonusLevelWinCounterTextFormat";
    /// How long the message waits for its bone animation before it shows without it.
    static constexpr double LOAD_GUARD_SECONDS = 5;
    static constexpr double MASK_ALPHA = 0.5;
    static constexpr double MASK_SECONDS = 0.5;
    static constexpr double COUNT_SECONDS = 4;
    static constexpr double MOST_RAIN_PAUSE = 0.3;

    const Value& animationConfig();
    void play() override;
    void updateLayout() override;
    bool isShowing() const { return _bgMask != nullptr; }
    double prizeCount() const { return _prizeCount; }

protected:
    void setupConfigName() override;
    void parseParams() override;
    void onAnimationInitComplete(IBoneAnimation* animation) override;
    void startPlay() override;
    void completeMessageAnimation() override;
    void completeAllAnimation() override;

private:
    void showMask();
    void startCounter();
    void placeCounter(bool atStart);
    void startParticles();
    void createParticles(const Value& record);
    void updateParticles();
    void updateDecoration();
    void playRainSound();
    void startMessageAnimation();
    void fadeInElement(DisplayObject* element, double alpha, double seconds);
    void fadeOutElement(DisplayObject* element, double seconds);
    void scaleElement(DisplayObject* element, double from, double to, double seconds);
    void moveToNextVisualStep(Callback<> step, double delay = 0);

    Ref<Quad> _bgMask;
    Ref<VisualCounter> _counter;
    double _prizeCount = 0;
    bool _isGoldenRain = false;
    Ref<Sprite> _counterContainer;
    Ref<LayoutBlock> _decorationLayout;
    std::vector<Ref<ParticleFactory>> _particles;
    std::optional<Value> _animationConfig;
    /// A bone animation that comes ready after the guard has run is not shown.
    bool _isShowStarted = false;
    Scope _show;
    Scope _guard;
};

} // namespace skyrowan
