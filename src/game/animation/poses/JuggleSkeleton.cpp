/*
 * Builds a tree of bone views from a skeleton record and runs one animation on it at a time.
 * `setData` makes the bones and then links them, and `playAnimation` picks the bones that a record
 * moves and hands them to a `JuggleAnimation`. The tweens advance through this object's
 * `advanceTime`, while the animation times its repeats and its end on the main clock.
 */
#include "game/animation/poses/JuggleSkeleton.h"

#include "engine/core/Error.h"
#include "game/animation/poses/JuggleBone.h"

#include <cmath>

namespace skyrowan {
namespace {

template <class Data>
Data* findNamed(const std::vector<Ref<Data>>& list, std::string_view name) {
    // Null entries are passed over, and of several with the same name the first wins.
    for (Data* data : list) {
        if (data && data->name == name) {
            return data;
        }
    }
    return nullptr;
}

} // namespace

void JuggleSkeleton::setData(JuggleSkeletonData* data) {
    if (!data) {
        throw Error("Invalid skeleton data.");
    }
    clear();
    _data = data;
    for (JuggleBoneData* boneData : data->bones) {
        if (boneData) {
            _bones.push_back(make<JuggleBone>(boneData));
        }
    }
    // Linking needs a second pass, because a bone may come before its parent in the list.
    for (JuggleBone* bone : _bones) {
        attach(*bone);
    }
}

void JuggleSkeleton::attach(JuggleBone& bone) {
    const JuggleBone* parentBone = findBone(bone.data()->parent);
    // With A under B and B under A, A is added to B first; then B's view already contains A's, and
    // adding B to A would close a loop.
    if (parentBone && bone.view()->contains(parentBone->view())) {
        throw Error("Invalid skeleton data. The bone '{}' is its own ancestor.", bone.name());
    }
    (parentBone ? parentBone->view() : this)->addChild(bone.view());
}

void JuggleSkeleton::clear() {
    // The animation goes first, since it holds the same bones and may still have calls pending on
    // the clock.
    if (_animation) {
        _animation->destroy();
    }
    for (JuggleBone* bone : _bones) {
        bone->destroy();
    }
    _animation.reset();
    _bones.clear();
    _data.reset();
}

void JuggleSkeleton::dispose() {
    clear();
    Sprite::dispose();
}

void JuggleSkeleton::advanceTime(double seconds) {
    for (JuggleBone* bone : _bones) {
        bone->advanceTime(seconds);
    }
}

bool JuggleSkeleton::playAnimation(std::string_view animationName, int repeatCount, bool,
                                   JuggleAnimation::Handler completeHandler) {
    JuggleAnimationData* data = getAnimationDataByName(animationName);
    if (!data) {
        return false;
    }
    JuggleAnimation::Bones moved;
    for (JuggleBone* bone : _bones) {
        if (data->bones.has(bone->name())) {
            moved[bone->name()] = bone;
        }
    }
    const auto animation = make<JuggleAnimation>(data, std::move(moved), repeatCount, std::move(completeHandler));
    if (_animation) {
        // The old animation stops before the new one plays: both may share bones, and a later stop
        // would halt the new tweens.
        _animation->stop();
    }
    _animation = animation;
    _animation->play();
    return true;
}

void JuggleSkeleton::setSkin(std::string_view skinName) {
    const JuggleSkinData* skin = findSkin(skinName);
    if (!skin || skin->bones.empty()) {
        return;
    }
    for (JuggleBone* bone : _bones) {
        const JuggleBoneData* look = findNamed(skin->bones, bone->name());
        bone->updateView(look ? look : bone->data());
    }
}

JuggleBone* JuggleSkeleton::findBone(std::string_view boneName) const {
    for (JuggleBone* bone : _bones) {
        if (bone->name() == boneName) {
            return bone;
        }
    }
    return nullptr;
}

JuggleSkinData* JuggleSkeleton::findSkin(std::string_view skinName) const {
    return _data ? findNamed(_data->skins, skinName) : nullptr;
}

JuggleAnimationData* JuggleSkeleton::getAnimationDataByName(std::string_view animationName) const {
    if (animationName.empty()) {
        throw Error("Animation name can not be null.");
    }
    return _data ? findNamed(_data->animations, animationName) : nullptr;
}

double JuggleSkeleton::width() const {
    // A stated width of 200 at a scale of -0.5 gives 100; with NaN in the record the size is
    // measured from the children.
    return _data && !std::isnan(_data->width) ? _data->width * std::abs(scaleX()) : Sprite::getBounds(parent()).width;
}

double JuggleSkeleton::height() const {
    return _data && !std::isnan(_data->height) ? _data->height * std::abs(scaleY())
                                               : Sprite::getBounds(parent()).height;
}

Rectangle JuggleSkeleton::getBounds(const DisplayObject* targetSpace) const {
    return _data ? boundsIn(targetSpace, {0, 0, _data->width, _data->height}) : Sprite::getBounds(targetSpace);
}

} // namespace skyrowan
