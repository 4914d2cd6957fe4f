#pragma once

#include "engine/time/Clock.h"

#include <map>
#include <string_view>
#include <vector>

namespace skyrowan {

class BallPeriodicAnimationData;
class GameChip;

/// Lets a few resting chips stir now and then while the field waits for a move.
class GameChipsPeriodicAnimationsManager : public Object {
public:
    static constexpr auto CONFIG_NAME = "ballsIdlePeriodicAnimations";
    static constexpr std::string_view ANIMATION_TYPE_TWEEN = "tween";
    /// Accepted, but shows nothing.
    static constexpr std::string_view ANIMATION_TYPE_PARTICLES = "particles";
    static constexpr std::string_view ANIMATION_TYPE_CUSTOM = "custom";

    void construct();

    /// Begins the wait of every entry anew.
    void playAnimations();
    void clearAnimations();
    void destroy();

private:
    using Entry = BallPeriodicAnimationData;
    using Chips = std::vector<Ref<GameChip>>;

    void delayNextCall(Entry& entry);
    void playAnimation(Entry& entry);
    void playTweens(Entry& entry, const Chips& chips);
    void playOwnEffects(Entry& entry, const Chips& chips);

    std::vector<Ref<Entry>> _animations;
    /// By chip: the call that will start its own idle effect.
    std::map<ObjectId, ClockId> _pendingEffects;
};

} // namespace skyrowan
