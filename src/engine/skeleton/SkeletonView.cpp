#include "engine/skeleton/SkeletonView.h"

#include "engine/display/Painter.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// Calls `visit` with the index, the texture and the placement of each picture that shows, from back to front.
template <class Visit>
void forEachPicture(const Skeleton& skeleton, Visit visit) {
    const SkeletonData& data = *skeleton.data();
    for (const int index : data.drawOrder) {
        const Skeleton::Bone& bone = skeleton.bones()[index];
        const Texture* texture =
            bone.picture == BoneData::NONE ? nullptr : skeleton.skin().textures[bone.picture].get();
        if (!texture || bone.worldAlpha <= 0) {
            continue;
        }
        const BoneData& slot = data.bones[index];
        const Matrix anchoring =
            Matrix::scaling(slot.pictureScaleX, slot.pictureScaleY) *
            Matrix::translation(-slot.anchorX * texture->width(), -slot.anchorY * texture->height());
        visit(index, *texture, bone.world * anchoring);
    }
}

std::uint32_t tintOf(const Skeleton& skeleton, int index) {
    const bool takesSkinColor = skeleton.data()->bones[index].takesSkinColor;
    std::uint32_t rgb = 0;
    for (size_t i = 0; i < 3; ++i) {
        const double level =
            skeleton.bones()[index].pose[BonePose::RED + i] * (takesSkinColor ? skeleton.skin().color[i] : 1);
        rgb = rgb << 8 | toUint32(std::clamp(level, 0.0, 1.0) * 255 + 0.5);
    }
    return rgb;
}

} // namespace

void SkeletonView::construct(Ref<SkeletonData> data, double defaultMixTime) {
    _skeleton = make<Skeleton>(std::move(data));
    _skeleton->onChanged = callback([view = Weak(this)] {
        if (view) {
            view->setRequiresRedraw();
        }
    });
    _state = make<AnimationState>(_skeleton);
    _state->defaultMixTime = defaultMixTime;
}

void SkeletonView::dispose() {
    _state->clearTracks();
    _state->onEvent = nullptr;
    DisplayObject::dispose();
}

void SkeletonView::advanceTime(double seconds) {
    _state->advanceTime(seconds);
}

void SkeletonView::render(Painter& painter) {
    forEachPicture(*_skeleton, [&](int index, const Texture& texture, const Matrix& placement) {
        painter.drawTexture(texture, placement, tintOf(*_skeleton, index), _skeleton->bones()[index].worldAlpha,
                            _skeleton->data()->bones[index].blendMode);
    });
}

Rectangle SkeletonView::localBounds() const {
    Rectangle bounds;
    forEachPicture(*_skeleton, [&](int, const Texture& texture, const Matrix& placement) {
        bounds = bounds.united(placement.transformBounds(texture.trimmedBounds()));
    });
    return bounds;
}

} // namespace skyrowan
