#pragma once

#include "engine/core/Scope.h"

#include <string>
#include <vector>

namespace skyrowan {

class LayoutBlock;

/// A full picture of the boss over the level screen: as the boss level opens, and after a move in which the boss's
/// damage passed one of the configured marks.
class BossSplashAnimation : public Object {
public:
    static constexpr auto ANIM_CONFIG = "BossSplashAnim";
    static constexpr auto ANIM_PREF = "boss_";
    static constexpr auto BOSS_NAME = "background.characterBoss";
    static constexpr double LEVEL_END_RATIO = 1;
    static constexpr auto CONTAINER_BLOCK = "externalPersonage";
    static constexpr auto SOUND = "sound_boss_splash";

    /// Takes the block and the settings of the level screen that is shown; without one it stays inert.
    void init();
    bool isAvailable() const;
    /// Also takes the queue's step over.
    void activate();
    void deactivate();

    /// A mark was passed, and the next step shows the splash.
    bool isRatioUpdateAnim() const { return _isRatioUpdateAnim; }

private:
    /// The boss's name in the per-boss settings and the sound, from the level's boss id.
    static std::string bossKey(const Value& personageEntry);

    void onRatioUpdate(const Value& data);
    void onStep();
    void startSplash();
    void showView(const Value& viewConfig, double duration);

    Ref<LayoutBlock> _animContainer;
    Value _animConfig;
    std::vector<int> _ratioBound;
    int _lastBossRatio = 0;
    bool _isRatioUpdateAnim = false;
    Scope _listeners;
};

} // namespace skyrowan
