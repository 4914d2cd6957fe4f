/*
 * Moves a bone's view by tweening numeric properties from one key pose to the next. `animate`
 * takes over a cycle of poses, `animateToPose` turns the next one into tracks with start and end
 * values, and `advanceTime` writes the values between them. `CHANNELS` maps a pose property to the
 * getter and setter of the view or the picture. The poses are on loan from the pool in `PoseData`,
 * and `stop` gives them back.
 */
#include "game/animation/poses/JuggleBone.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/Log.h"
#include "game/shell/DisplayManager.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

/// Where a property of a pose lands.
struct Channel {
    PoseData::Property property;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
    bool isOfImage = false;
    /// What a bone reads without a view or a picture.
    double fallback = 0;
};

// Each entry of `PoseData::PROPERTIES` needs a row here, because `channelOf` takes for granted
// that it finds one.
constexpr Channel CHANNELS[] = {
    {&PoseData::x, &DisplayObject::x, &DisplayObject::setX},
    {&PoseData::y, &DisplayObject::y, &DisplayObject::setY},
    {&PoseData::width, &DisplayObject::width, &DisplayObject::setWidth, true},
    {&PoseData::height, &DisplayObject::height, &DisplayObject::setHeight, true},
    {&PoseData::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX, false, 1},
    {&PoseData::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY, false, 1},
    {&PoseData::pivotX, &DisplayObject::pivotX, &DisplayObject::setPivotX},
    {&PoseData::pivotY, &DisplayObject::pivotY, &DisplayObject::setPivotY},
    {&PoseData::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    {&PoseData::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
};

const Channel& channelOf(PoseData::Property property) {
    return *std::find_if(std::begin(CHANNELS), std::end(CHANNELS),
                         [property](const Channel& channel) { return channel.property == property; });
}

/// None without a name; a name that is not found is logged.
Ref<Texture> findTexture(const std::string& name) {
    const Ref<Texture> texture = name.empty() ? nullptr : DisplayManager::getTexture(name);
    if (!texture && !name.empty()) {
        Log::cherror(Log::CH_TWEEN_ANIMS, fmt::format("Can not find texture '{}'.", name));
    }
    return texture;
}

} // namespace

void JuggleBone::setData(JuggleBoneData* data) {
    disposeView();
    _data = data;
    _name = data ? data->name : "";
    if (!data) {
        return;
    }
    // The new view has no parent yet; `JuggleSkeleton::attach` puts it into the tree.
    _view = make<Sprite>();
    if (const Ref<Texture> texture = findTexture(data->texture)) {
        _image = make<Image>(texture);
        _image->setBlendMode(blendModeNamed(data->blendMode));
        _view->addChild(_image);
    }
    setToPose(data->pose);
}

void JuggleBone::disposeView() {
    stop();
    if (_view) {
        _view->removeFromParent(true);
    }
    _view.reset();
    _image.reset();
}

double JuggleBone::get(PoseData::Property property) const {
    const Channel& channel = channelOf(property);
    const DisplayObject* holder = channel.isOfImage ? static_cast<DisplayObject*>(_image) : _view.get();
    return holder ? (holder->*channel.get)() : channel.fallback;
}

void JuggleBone::set(PoseData::Property property, double value) {
    const Channel& channel = channelOf(property);
    if (DisplayObject* holder = channel.isOfImage ? static_cast<DisplayObject*>(_image) : _view.get()) {
        (holder->*channel.set)(value);
    }
}

void JuggleBone::setToPose(const PoseData* pose) {
    for (const PoseData::Property property : PoseData::PROPERTIES) {
        if (pose && !std::isnan(pose->*property)) {
            set(property, pose->*property);
        }
    }
}

void JuggleBone::animate(std::vector<Ref<PoseData>> poses) {
    // This returns the previous cycle to the pool and sets the index to 0, so that `nextPose`
    // below yields the second pose.
    stop();
    _poses = std::move(poses);
    const bool takesTime =
        std::any_of(_poses.begin(), _poses.end(), [](const auto& pose) { return pose->takesTime(); });
    if (_poses.size() > 1 && takesTime) {
        setToPose(_poses.front());
        animateToPose(nextPose());
        return;
    }
    // The poses are applied in order, so the last one that sets a property wins.
    for (const PoseData* pose : _poses) {
        setToPose(pose);
    }
    stop();
}

const PoseData& JuggleBone::nextPose() {
    _poseIndex = (_poseIndex + 1) % _poses.size();
    return *_poses[_poseIndex];
}

void JuggleBone::animateToPose(const PoseData& pose) {
    _tracks.clear();
    _elapsedTime = 0;
    if (!pose.takesTime()) {
        setToPose(&pose);
        // This ends, since a cycle is kept only when one of its poses takes time.
        if (!_poses.empty()) {
            animateToPose(nextPose());
        }
        return;
    }
    _totalTime = pose.time;
    _transition = pose.ease.empty() ? Transition() : Transition(pose.ease);
    for (const PoseData::Property property : PoseData::PROPERTIES) {
        if (!std::isnan(pose.*property)) {
            // The start is read from the view, so a tween begins wherever the bone is now. Unset
            // properties get no track and stay put.
            _tracks.push_back({property, get(property), pose.*property});
        }
    }
}

void JuggleBone::advanceTime(double seconds) {
    // One step can span several poses. With 0.9 of 1 second elapsed, a step of 0.3 makes 1.2: the
    // tracks are set to their ends, and the left-over 0.2 goes into the next pose. An unfinished
    // tween leaves `seconds` negative, which ends the loop.
    while (seconds > 0 && !_tracks.empty() && !_poses.empty()) {
        _elapsedTime += seconds;
        seconds = _elapsedTime - _totalTime;
        const double share = _transition(std::min(_elapsedTime / _totalTime, 1.0));
        for (const auto& [property, start, end] : _tracks) {
            set(property, start + share * (end - start));
        }
        if (seconds >= 0) {
            animateToPose(nextPose());
        }
    }
}

void JuggleBone::stop() {
    for (PoseData* pose : _poses) {
        // A pooled pose may be filled anew for another bone, so the list has to be emptied as
        // well.
        PoseData::toPool(pose);
    }
    _poses.clear();
    _poseIndex = 0;
    _tracks.clear();
}

void JuggleBone::updateView(const JuggleBoneData* look) {
    if (!look || !_image) {
        return;
    }
    if (const Ref<Texture> texture = findTexture(look->texture)) {
        _image->setTexture(texture);
    }
    _image->setBlendMode(blendModeNamed(look->blendMode));
    // The bone's own pose goes first, so that properties which the skin leaves unset return to
    // their rest values and do not stay from an earlier skin. `_data` is set whenever `_image` is.
    setToPose(_data->pose);
    setToPose(look->pose);
}

} // namespace skyrowan
