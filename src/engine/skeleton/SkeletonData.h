#pragma once

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/render/BlendMode.h"
#include "engine/skeleton/KeyCurve.h"

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class Texture;

/// What an animation can change of a bone: an offset from the setup pose, the opacity and the tint.
struct BonePose {
    enum Channel { X, Y, ROTATE, SCALE_X, SCALE_Y, ALPHA, RED, GREEN, BLUE, CHANNEL_COUNT };

    std::array<double, CHANNEL_COUNT> channels{0, 0, 0, 1, 1, 1, 1, 1, 1};

    double& operator[](size_t channel) { return channels[channel]; }
    double operator[](size_t channel) const { return channels[channel]; }
};

/// A bone in its setup pose, with the slot that it carries.
struct BoneData {
    static constexpr int NONE = -1;

    /// What sets one copy of a repeated bone apart from the others.
    struct Copy {
        double turn = 0;
        double reach = 1;
        double size = 1;
        double delay = 0;
        double longestDelay = 0;
    };

    std::string name;
    int parent = NONE;
    double x = 0;
    double y = 0;
    double rotate = 0;
    double scaleX = 1;
    double scaleY = 1;
    bool mirrored = false;
    BonePose setupPose;
    Copy copy;

    /// Pictures are indices into every skin's `textures`.
    int picture = NONE;
    std::map<std::string, int, std::less<>> attachments;
    double anchorX = 0.5;
    double anchorY = 0.5;
    double pictureScaleX = 1;
    double pictureScaleY = 1;
    double z = 0;
    bool takesSkinColor = false;
    BlendMode blendMode = BlendMode::Auto;
};

/// One look of a skeleton: a texture for each of its pictures, and a tint.
struct SkinData {
    std::string name;
    /// The atlas region of each picture, empty where it shows none.
    std::vector<std::string> regions;
    /// Of each picture, from its region.
    std::vector<Ref<Texture>> textures;
    std::array<double, 3> color{1, 1, 1};
};

/// A number over time: keys joined by curves, or a sine wave.
struct KeyTrack {
    struct Key {
        double time = 0;
        double value = 0;
        KeyCurve curve;
    };

    struct Wave {
        double centre = 0;
        double amplitude = 0;
        double cyclesPerSecond = 0;
        double phase = 0;
    };

    double valueAt(double time) const;

    int bone = 0;
    BonePose::Channel channel = BonePose::X;
    std::vector<Key> keys;
    /// Used when there are no keys.
    Wave wave;
};

/// The pictures that one slot shows over time.
struct PictureTrack {
    struct Key {
        double time = 0;
        int picture = BoneData::NONE;
    };

    int bone = 0;
    std::vector<Key> keys;
};

/// A named moment of an animation.
struct SkeletonEvent {
    std::string name;
    std::string stringValue;
    double time = 0;
};

/// One named animation of a skeleton.
struct AnimationData {
    std::string name;
    double duration = 1;
    std::vector<KeyTrack> keyTracks;
    std::vector<PictureTrack> pictureTracks;
    /// In order of time.
    std::vector<SkeletonEvent> events;
};

/// A skeleton file as read (docs/skeletons.md); it never changes and any number of skeletons may share it.
class SkeletonData : public Object {
public:
    /// Gives the texture of a region's name, or nothing.
    using TextureLookup = std::function<Ref<Texture>(const std::string&)>;

    /// Throws an error that says where the description is wrong.
    static Ref<SkeletonData> read(const Value& json, const TextureLookup& findTexture);
    /// Reads ahead the skeleton of a value that will be handed to `read` as it is, such as one parsed before a process
    /// forks its games, so that `read` of that very value copies it with the pictures asked for; the value is held
    /// for good. One that cannot be read is left for its `read` to refuse.
    static void readAhead(const Value& json);
    /// The skeleton read ahead from that very value, without pictures; none when it was not.
    static Ref<SkeletonData> readAheadOf(const Value& json);
    /// The same skeleton with the pictures that the lookup now gives, which is much cheaper than reading the file
    /// again when its atlas was loaded anew; without a lookup, none. Throws as `read` does for a region that the lookup
    /// lacks.
    Ref<SkeletonData> withTextures(const TextureLookup& findTexture) const;

    /// The index of the bone and its slot (of the first copy, when it is repeated), or BoneData::NONE.
    int findBone(std::string_view name) const;
    const SkinData* findSkin(std::string_view name) const;
    const AnimationData* findAnimation(std::string_view name) const;

    /// How far from the origin any picture of any skin can lie in any pose that the animations give, blended or
    /// not; endless where nothing bounds it. It is measured from the bones, the skins and the animations when it is
    /// first asked for, which only painting does, so that a skeleton that is never drawn is never measured.
    double reach() const;
    /// Has `reach` measured anew at its next asking, from the bones, the skins and the animations as they will stand.
    void measureReach();

    double width = 100;
    double height = 100;
    double originX = 0;
    double originY = 0;
    std::vector<BoneData> bones;
    /// Indices of bones: parents before their children, and from back to front.
    std::vector<int> updateOrder;
    std::vector<int> drawOrder;
    /// Never empty; the first is the default.
    std::vector<SkinData> skins;
    /// Shared by the copies of the skeleton with other pictures (`withTextures`): they never change.
    const std::vector<AnimationData>& animations() const;
    void setAnimations(std::vector<AnimationData> animations);

private:
    double measuredReach() const;

    /// None while there are none.
    std::shared_ptr<const std::vector<AnimationData>> _animations;

    /// Not a number until it is measured.
    mutable double _reach = std::numeric_limits<double>::quiet_NaN();
};

} // namespace skyrowan
