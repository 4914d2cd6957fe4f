/*
 * Holds the pose of one skeleton and works it out as late as it can. A step or a return to the
 * setup pose only marks what is due and tells the watcher; the first read of the bones settles it,
 * through the poser or from the setup pose. Posing runs from the reset through the animations and
 * an optional blend, which write channels relative to the bone data, to the placing, which turns
 * them into world matrices and alphas. Changes of placement or attachment settle the due pose
 * first.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace skyrowan {
namespace {

constexpr double FULL_TURN = 360;

// Scales along the bone's own axes, then turns, then moves: a quarter turn with scales 2 and 3
// gives the axes (0, 2) and (-3, 0).
Matrix placement(double x, double y, double degrees, double scaleX, double scaleY) {
    const double cos = std::cos(toRadians(degrees));
    const double sin = std::sin(toRadians(degrees));
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
}

Matrix localTransform(const BoneData& bone, const BonePose& pose) {
    const BoneData::Copy& copy = bone.copy;
    Matrix local =
        placement(pose[BonePose::X] * copy.reach, pose[BonePose::Y] * copy.reach, bone.rotate + pose[BonePose::ROTATE],
                  bone.scaleX * pose[BonePose::SCALE_X] * copy.size, bone.scaleY * pose[BonePose::SCALE_Y] * copy.size);
    // The turn comes before the bone's own place is added, so it also swings the animated offset
    // about that place: with a turn of 180, an offset of (10, 0) becomes (-10, 0). Mirroring comes
    // last and flips the place too.
    if (copy.turn != 0) {
        local = Matrix::rotation(toRadians(copy.turn)) * local;
    }
    local.tx += bone.x;
    local.ty += bone.y;
    return bone.mirrored ? Matrix::scaling(-1, 1) * local : local;
}

/// A delayed copy lags behind in a loop; in a single play it hurries, so that the last copy ends with the animation.
double copyTime(const BoneData::Copy& copy, double time, double duration, bool loops) {
    if (copy.longestDelay == 0) {
        return time;
    }
    if (loops) {
        // fmod keeps the sign of its first argument: at time 0.1 with delay 0.25 and duration 1 it
        // gives -0.15, which wraps to 0.85.
        const double lagging = std::fmod(time - copy.delay, duration);
        return lagging < 0 ? lagging + duration : lagging;
    }
    // Delays take up at most half the duration, which leaves the other half to play in. With a
    // longest delay of 3 and a duration of 1, the last copy waits 0.5 and then plays at double
    // speed.
    const double allDelays = std::min(copy.longestDelay, duration / 2);
    const double delay = copy.delay / copy.longestDelay * allDelays;
    return std::clamp((time - delay) / (duration - allDelays), 0.0, 1.0) * duration;
}

} // namespace

void Skeleton::construct(Ref<SkeletonData> data) {
    _data = std::move(data);
    _skin = &_data->skins.front();
    _bones.resize(_data->bones.size());
    setToSetupPose();
}

bool Skeleton::setSkin(std::string_view name) {
    const SkinData* skin = _data->findSkin(name);
    if (skin) {
        _skin = skin;
        changed();
    }
    return skin != nullptr;
}

bool Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
    // The picture is set on the pose as it stands now, and the next pose takes it from the attachment.
    settlePose();
    bool isSet = false;
    for (size_t i = 0; i < _bones.size(); ++i) {
        const BoneData& bone = _data->bones[i];
        if (bone.name != slot) {
            continue;
        }
        const auto found = bone.attachments.find(attachment);
        if (found == bone.attachments.end() && !attachment.empty()) {
            return false;
        }
        // An empty name stands for no picture, whatever the search found. The attachment is kept
        // as well as the picture because resetPose copies it back into the picture.
        _bones[i].attachment = attachment.empty() ? BoneData::NONE : found->second;
        _bones[i].picture = _bones[i].attachment;
        isSet = true;
        changed();
    }
    return isSet;
}

void Skeleton::setToSetupPose() {
    for (size_t i = 0; i < _bones.size(); ++i) {
        _bones[i].attachment = _data->bones[i].picture;
    }
    // A pose that was due is dropped; a skeleton is often set up and then stepped at once, which poses every bone.
    _due = Due::SetupPose;
    changed();
}

std::optional<Point> Skeleton::bonePosition(std::string_view name) const {
    settlePose();
    const int index = _data->findBone(name);
    if (index == BoneData::NONE) {
        return std::nullopt;
    }
    return Point{_bones[index].world.tx, _bones[index].world.ty};
}

// Animations overwrite just the channels they have tracks for, so without this reset the others
// would keep values from an earlier pose.
void Skeleton::resetPose() {
    for (size_t i = 0; i < _bones.size(); ++i) {
        _bones[i].pose = _data->bones[i].setupPose;
        _bones[i].picture = _bones[i].attachment;
    }
}

void Skeleton::applyAnimation(const AnimationData& animation, double time, bool loops) {
    const auto timeOf = [&](int bone) { return copyTime(_data->bones[bone].copy, time, animation.duration, loops); };
    for (const KeyTrack& track : animation.keyTracks) {
        _bones[track.bone].pose[track.channel] = track.valueAt(timeOf(track.bone));
    }
    for (const PictureTrack& track : animation.pictureTracks) {
        // Finds the first key later than the bone's time, so the one before it holds, even at its
        // exact time. Before the first key the picture stays as it was. The keys must be sorted by
        // time.
        const auto next = std::ranges::upper_bound(track.keys, timeOf(track.bone), {}, &PictureTrack::Key::time);
        if (next != track.keys.begin()) {
            _bones[track.bone].picture = (next - 1)->picture;
        }
    }
}

void Skeleton::blendFrom(const std::vector<BonePose>& earlier, double earlierWeight) {
    for (size_t i = 0; i < _bones.size(); ++i) {
        BonePose& pose = _bones[i].pose;
        for (size_t channel = 0; channel < BonePose::CHANNEL_COUNT; ++channel) {
            const double difference = earlier[i][channel] - pose[channel];
            // From a pose at 10 degrees to an earlier one at 350 the difference is 340, which
            // becomes -20; at weight 0.5 the bone lands on 0 instead of swinging round to 180.
            const double shortestWay = channel == BonePose::ROTATE ? std::remainder(difference, FULL_TURN) : difference;
            pose[channel] += shortestWay * earlierWeight;
        }
    }
}

void Skeleton::updateWorldTransform() {
    placeBones();
    changed();
}

void Skeleton::placeBones() {
    const Matrix root = _placement * Matrix::translation(_data->originX, _data->originY);
    // A bone reads its parent's world matrix and alpha, so the order must put parents before their
    // children.
    for (const int index : _data->updateOrder) {
        const BoneData& data = _data->bones[index];
        const Bone* parent = data.parent == BoneData::NONE ? nullptr : &_bones[data.parent];
        Bone& bone = _bones[index];
        bone.world = (parent ? parent->world : root) * localTransform(data, bone.pose);
        bone.worldAlpha = (parent ? parent->worldAlpha : 1) * std::clamp(bone.pose[BonePose::ALPHA], 0.0, 1.0);
    }
}

void Skeleton::poseWhenRead() {
    _due = Due::Poser;
    changed();
}

void Skeleton::settlePose() const {
    // The mark is cleared before posing starts, so a read of the bones from within the poser
    // returns at once instead of posing again.
    switch (std::exchange(_due, Due::Nothing)) {
    case Due::SetupPose: {
        // Reading the bones of a skeleton that is not const itself poses them.
        auto& self = const_cast<Skeleton&>(*this);
        self.resetPose();
        self.placeBones();
        break;
    }
    case Due::Poser:
        if (_poser) {
            _poser();
        }
        break;
    case Due::Nothing:
        break;
    }
}

void Skeleton::place(double& member, double value) {
    // Brings the bones' poses up to date first, since the placing below works from them.
    settlePose();
    member = value;
    updateWorldTransform();
}

} // namespace skyrowan
