/*
 * Tracks blow animations in two lists: those in play, and those entered under a key for reuse. An
 * entered animation stays in its key's list while it plays, so it is free only when it is ready
 * and absent from `_inUse`. `take` searches for such a one, and `giveBack` ends its use and
 * decides whether it stays.
 */
#include "game/field/effects/blasts/BlowAnimationPool.h"

#include "game/animation/bones/SkeletalAnimation.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"

#include <algorithm>

namespace skyrowan {

Ref<IBoneAnimation> BlowAnimationPool::take(const std::string& key) {
    Animations& entries = _entries[key];
    // Going from the back, erasing the entry at `index` shifts only entries that have already been
    // visited.
    for (std::size_t index = entries.size(); index-- > 0;) {
        IBoneAnimation* animation = entries[index];
        // It has been disposed with its container.
        if (animation->atlasName().empty() || animation->skeletonName().empty()) {
            std::erase(entries, animation);
            animation->dispose();
        } else if (animation->isReady() && std::count(_inUse.begin(), _inUse.end(), animation) == 0) {
            use(animation);
            animation->setToSetupPose();
            return animation;
        }
    }
    return nullptr;
}

void BlowAnimationPool::release(IBoneAnimation* animation) {
    std::erase(_inUse, animation);
}

void BlowAnimationPool::giveBack(const std::string& key, IBoneAnimation* animation) {
    animation->removeFromParent();
    animation->gotoAndStop();
    release(animation);
    Animations& entries = _entries[key];
    const auto place = static_cast<std::size_t>(std::find(entries.begin(), entries.end(), animation) - entries.begin());
    // An animation that was never entered gets a place equal to the size, so it is disposed. If
    // CACHE_SIZE were 3, places 0 to 2 would be kept and place 3 dropped.
    if (place >= std::min(entries.size(), GameChipBlowAnimationManager::CACHE_SIZE)) {
        std::erase(entries, animation);
        animation->dispose();
    }
}

void BlowAnimationPool::clear() {
    // Both lists are emptied before anything is disposed, so a call back into the pool meanwhile
    // finds it empty. An animation both in use and entered appears twice in `all`.
    Animations all = std::exchange(_inUse, {});
    for (const auto& [key, entries] : std::exchange(_entries, {})) {
        all.insert(all.end(), entries.begin(), entries.end());
    }
    for (IBoneAnimation* animation : all) {
        animation->removeFromParent();
        if (auto* skeletal = as<SkeletalBlowAnimation>(animation)) {
            skeletal->forceDispose();
        } else {
            animation->dispose();
        }
    }
}

} // namespace skyrowan
