#pragma once

#include "engine/display/Sprite.h"

#include <vector>

namespace skyrowan {

class Avatar;
class BoneAnimationFollower;
class DialogView;
class IBoneAnimation;
class LockerAnimationConfig;
class TouchEvent;

/// The gate after an episode's last level, with three slots for the help that the player has had towards opening it.
class EpisodeHelpersBlock : public Sprite {
public:
    /// `playerLevelId` is the last level won; only a gate that `canBeActive` takes taps.
    void construct(int episodeId, int levelId, int playerLevelId, bool canBeActive = false);

    bool isCurrent() const { return _levelId > 0 && _levelId == _playerLevelId; }
    void activate();
    void deactivate();
    void update();
    void openAnimation();

private:
    static constexpr int SLOT_COUNT = 3;

    void setUpAnimation();
    void showHelpers();
    void onTouch(const TouchEvent& event);

    int _episodeId = 0;
    int _levelId = 0;
    int _playerLevelId = 0;
    Ref<DialogView> _view;
    Ref<IBoneAnimation> _animation;
    Ref<LockerAnimationConfig> _animationConfig;
    std::vector<Ref<BoneAnimationFollower>> _followers;
    std::vector<Ref<Avatar>> _avatars;
};

} // namespace skyrowan
