#pragma once

#include "engine/core/Scope.h"

namespace skyrowan {

class GameActionAnimation;
class GameActionAnimationConfig;
class GameActionEventConfig;
class GroupAnimationsManagerConfig;

/// Answers what the player does with the reaction that the configured rules name, one at a time.
class GameActionsAnimationsManager : public Object {
public:
    /// Also activates it.
    void construct();

    void activate();
    /// Also stops the reaction.
    void deactivate();
    void destroy();

private:
    void onAction(Event& event);
    GameActionEventConfig* findRule(const Event& event) const;
    GameActionAnimationConfig* findAnimation(int id) const;

    Ref<GroupAnimationsManagerConfig> _config;
    Ref<GameActionAnimation> _currentAnimation;
    Scope _whileActive;
};

} // namespace skyrowan
