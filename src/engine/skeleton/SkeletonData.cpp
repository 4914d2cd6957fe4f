/*
 * Finds the named parts of a loaded skeleton, works out track values at a given time and bounds
 * how far pictures can lie from the origin. Names are searched from the front, so the first match
 * wins. The bound is costly and therefore cached in `_reach`, where NaN marks it as unmeasured;
 * whoever changes bones, skins or animations has to call `measureReach` to drop the old result.
 * The measurement relies on `updateOrder` listing parents before children.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skyrowan {
namespace {

// The result points into the list itself, so it lasts only while the list neither grows nor goes
// away.
template <typename Named>
const Named* findNamed(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

// Keys have to be in order of time for the binary search. Outside their range the value of the
// nearest end key holds. With keys of 10 at 1 s and 20 at 3 s, time 2 is halfway, and a curve that
// gives 0.5 there yields 15.
double KeyTrack::valueAt(double time) const {
    if (keys.empty()) {
        const double cycles = time * wave.cyclesPerSecond + wave.phase;
        return wave.centre + wave.amplitude * std::sin(2 * std::numbers::pi * cycles);
    }
    // This is the first key strictly later than the time. Of several keys at one time the last
    // counts, and the division below cannot meet a span of zero.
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
    return findNamed(animations(), name);
}

// The empty list is static so that a reference can be returned even before animations are set.
const std::vector<AnimationData>& SkeletonData::animations() const {
    static const std::vector<AnimationData> none;
    return _animations ? *_animations : none;
}

void SkeletonData::setAnimations(std::vector<AnimationData> animations) {
    _animations = std::make_shared<const std::vector<AnimationData>>(std::move(animations));
}

double SkeletonData::reach() const {
    // An infinite result is not NaN, so it too is kept once measured.
    if (std::isnan(_reach)) {
        _reach = measuredReach();
    }
    return _reach;
}

void SkeletonData::measureReach() {
    _reach = std::numeric_limits<double>::quiet_NaN();
}

// Collects the extremes of each bone first, then walks from the roots outwards adding up
// distances. The result is an upper bound, since extremes of different channels are combined even
// where they never occur together.
double SkeletonData::measuredReach() const {
    // What each channel of each bone can take: the setup pose, every key, the way between keys where a curve leaves
    // it, and every wave's swing. A cross-fade only mixes two such values, and a track sets a channel outright.
    struct Span {
        double low;
        double high;
        void add(double value) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
        double largest() const { return std::max(std::abs(low), std::abs(high)); }
    };
    std::vector<std::array<Span, BonePose::CHANNEL_COUNT>> spans(bones.size());
    std::vector<std::vector<int>> shown(bones.size());
    for (std::size_t index = 0; index < bones.size(); ++index) {
        for (std::size_t channel = 0; channel < BonePose::CHANNEL_COUNT; ++channel) {
            const double setup = bones[index].setupPose[channel];
            spans[index][channel] = {setup, setup};
        }
        shown[index].push_back(bones[index].picture);
        for (const auto& [name, picture] : bones[index].attachments) {
            shown[index].push_back(picture);
        }
    }
    for (const AnimationData& animation : animations()) {
        for (const KeyTrack& track : animation.keyTracks) {
            Span& span = spans[track.bone][track.channel];
            if (track.keys.empty()) {
                span.add(track.wave.centre - std::abs(track.wave.amplitude));
                span.add(track.wave.centre + std::abs(track.wave.amplitude));
            }
            for (std::size_t key = 0; key < track.keys.size(); ++key) {
                const double to = track.keys[key].value;
                span.add(to);
                // The first key has no way leading to it. From 10 to 20, with a curve that runs
                // from -0.2 to 1.1, the extremes are 8 and 21.
                if (key > 0) {
                    const double from = track.keys[key - 1].value;
                    const auto [least, most] = track.keys[key].curve.reach();
                    span.add(std::lerp(from, to, least));
                    span.add(std::lerp(from, to, most));
                }
            }
        }
        for (const PictureTrack& track : animation.pictureTracks) {
            for (const PictureTrack::Key& key : track.keys) {
                shown[track.bone].push_back(key.picture);
            }
        }
    }
    // From the origin, how far each bone's own origin can lie and how much its axes can stretch a length.
    std::vector<double> offsets(bones.size());
    std::vector<double> stretches(bones.size());
    double farthest = 0;
    for (const int index : updateOrder) {
        const BoneData& bone = bones[index];
        const auto& span = spans[index];
        const double parentOffset = bone.parent == BoneData::NONE ? 0 : offsets[bone.parent];
        const double parentStretch = bone.parent == BoneData::NONE ? 1 : stretches[bone.parent];
        // A turn and a mirror keep lengths; the place moves by the animated offset, scaled by the copy's reach.
        const double moved =
            std::hypot(span[BonePose::X].largest(), span[BonePose::Y].largest()) * std::abs(bone.copy.reach);
        const double stretch = std::max(std::abs(bone.scaleX) * span[BonePose::SCALE_X].largest(),
                                        std::abs(bone.scaleY) * span[BonePose::SCALE_Y].largest()) *
                               std::abs(bone.copy.size);
        // Lengths are added without regard to direction. If a root lies 5 away and stretches by 2,
        // an unanimated child at (6, 8) is at most 5 + 2 * 10 = 25 away.
        offsets[index] = parentOffset + parentStretch * (moved + std::hypot(bone.x, bone.y));
        stretches[index] = parentStretch * stretch;
        for (const int picture : shown[index]) {
            for (const SkinData& skin : skins) {
                if (picture < 0 || static_cast<std::size_t>(picture) >= skin.textures.size() ||
                    !skin.textures[picture]) {
                    continue;
                }
                const Texture& texture = *skin.textures[picture];
                const Rectangle& trimmed = texture.trimmedBounds();
                // With a width of 100, an anchor of 0.5, a scale of 1 and trimmed bounds from 10
                // to 90, the edges lie at -40 and 40. A negative scale swaps them, hence the
                // absolute values below.
                const double left = bone.pictureScaleX * (trimmed.left() - bone.anchorX * texture.width());
                const double right = bone.pictureScaleX * (trimmed.right() - bone.anchorX * texture.width());
                const double top = bone.pictureScaleY * (trimmed.top() - bone.anchorY * texture.height());
                const double bottom = bone.pictureScaleY * (trimmed.bottom() - bone.anchorY * texture.height());
                const double corner =
                    std::hypot(std::max(std::abs(left), std::abs(right)), std::max(std::abs(top), std::abs(bottom)));
                farthest = std::max(farthest, offsets[index] + stretches[index] * corner);
            }
        }
    }
    return std::isfinite(farthest) ? farthest : std::numeric_limits<double>::infinity();
}

} // namespace skyrowan
