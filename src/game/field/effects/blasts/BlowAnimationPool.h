#pragma once

#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace skyrowan {

class IBoneAnimation;

/// Knows which blow animations are playing, and keeps the first few of each skeleton for reuse.
class BlowAnimationPool {
public:
    /// A finished animation in its setup pose, now in use; or none.
    Ref<IBoneAnimation> take(const std::string& key);
    /// Marks a new animation as in use.
    void use(IBoneAnimation* animation) { _inUse.emplace_back(animation); }
    /// Makes an animation in use one that may be kept.
    void enter(const std::string& key, IBoneAnimation* animation) { _entries[key].emplace_back(animation); }
    /// Leaves a looping animation to its container.
    void release(IBoneAnimation* animation);
    /// Takes the animation off the display, and keeps or disposes it.
    void giveBack(const std::string& key, IBoneAnimation* animation);
    void clear();

    int countInUse() const { return static_cast<int>(_inUse.size()); }

private:
    using Animations = std::vector<Ref<IBoneAnimation>>;

    std::map<std::string, Animations> _entries;
    Animations _inUse;
};

} // namespace skyrowan
