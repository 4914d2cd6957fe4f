#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skyrowan {
namespace {

template <typename Named>
const Named* findNamed(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

double KeyTrack::valueAt(double time) const {
    if (keys.empty()) {
        const double cycles = time * wave.cyclesPerSecond + wave.phase;
        return wave.centre + wave.amplitude * std::sin(2 * std::numbers::pi * cycles);
    }
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) {
        return to->value;
    }
    const Key& from = *(to - 1);
    if (to == keys.end()) {
        return from.value;
    }
    return std::lerp(from.value, to->value, to->curve.at((time - from.time) / (to->time - from.time)));
}

int SkeletonData::findBone(std::string_view name) const {
    const BoneData* bone = findNamed(bones, name);
    return bone ? static_cast<int>(bone - bones.data()) : BoneData::NONE;
}

const SkinData* SkeletonData::findSkin(std::string_view name) const {
    return findNamed(skins, name);
}

const AnimationData* SkeletonData::findAnimation(std::string_view name) const {
    return findNamed(animations, name);
}

} // namespace skyrowan
