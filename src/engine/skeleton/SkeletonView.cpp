#include "engine/skeleton/SkeletonView.h"

#include "engine/display/Painter.h"
#include "engine/display/PixelRegion.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePage.h"

#include <algorithm>
#include <cmath>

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

/// A share and a length more on the reach, for the rounding of the poses that it bounds.
constexpr double REACH_SLACK = 1e-6;

std::uint32_t tintOf(const Skeleton& skeleton, int index) {
    const bool takesSkinColor = skeleton.data()->bones[index].takesSkinColor;
    std::uint32_t rgb = 0;
    for (size_t i = 0; i < 3; ++i) {
        const double level =
            skeleton.bones()[index].pose[BonePose::RED + i] * (takesSkinColor ? skeleton.skin().color[i] : 1);
        // Between 0.5 and 255.5, where dropping the fraction is all that `toUint32` would do.
        rgb = rgb << 8 | static_cast<std::uint32_t>(std::clamp(level, 0.0, 1.0) * 255 + 0.5);
    }
    return rgb;
}

} // namespace

void SkeletonView::construct(Ref<SkeletonData> data, double defaultMixTime) {
    _skeleton = make<Skeleton>(std::move(data));
    _skeleton->setWatcher(this);
    _state = make<AnimationState>(_skeleton);
    _state->defaultMixTime = defaultMixTime;
}

/// Only the pictures that the pose shows: a skin may hold pictures of other pages that it shows rarely. A game that
/// reads nothing ahead does not pose the skeleton for it.
void SkeletonView::prefetchPixels() const {
    if (!TexturePage::readsAhead()) {
        return;
    }
    forEachPicture(*_skeleton, [](int, const Texture& texture, const Matrix&) { texture.prefetch(); });
}

SkeletonView::~SkeletonView() {
    // Whoever still holds the skeleton may step it after the view is gone.
    if (_skeleton) {
        _skeleton->setWatcher(nullptr);
    }
}

void SkeletonView::skeletonChanged() {
    setContentChanged();
}

void SkeletonView::dispose() {
    _state->clearTracks();
    _state->onEvent = nullptr;
    DisplayObject::dispose();
}

void SkeletonView::advanceTime(double seconds) {
    _state->advanceTime(seconds);
}

bool SkeletonView::isAtRest() const {
    return _state->isIdle();
}

const Object* SkeletonView::onlyChangesLookOf() const {
    return _state->onlyLoops() ? this : nullptr;
}

const Object* SkeletonView::onlyChainsLookOf() const {
    return _state->onlyChainsLooks() ? this : nullptr;
}

double SkeletonView::untilSwitch() const {
    return std::min(_state->untilPictureKey(), _state->untilChainEnds());
}

void SkeletonView::render(Painter& painter) {
    const std::uint64_t painting = painter.notedPainting();
    Painter::Placement placement = painter.placement();
    // Where no picture is told apart, or on a tilted plane, a skeleton whose reach lies wholly outside what is being
    // painted is neither posed nor drawn; its clock runs on all the same. Nothing that the painting paints reaches it,
    // so the screen still shows its last drawing, which stands for the painting where the view is placed alike: a
    // skeleton under an opaque dialog, which hides its own changes, was otherwise told whole at its next change, from
    // all that it may reach. Placed otherwise, its changes are told from where the painter noted that it may lie.
    if ((painting == 0 || placement.plane) && std::isfinite(_skeleton->data()->reach())) {
        const Point origin = _skeleton->origin();
        const double reach = _skeleton->data()->reach() * (1 + REACH_SLACK) + REACH_SLACK;
        if (painter.skipsOutsideClip({origin.x - reach, origin.y - reach, 2 * reach, 2 * reach})) {
            const bool isAsDrawn = _drawn.painting != 0 && !_drawn.isWhole && _drawn.placement == placement;
            if (painting != 0 && painting != _drawn.painting && isAsDrawn) {
                _drawn.painting = painting;
                _drawn.isCarried = true;
            }
            return;
        }
    }
    // A frame may walk the scene more than once under the same painting; a painting that notes nothing, such as a
    // snapshot's, leaves the record of the screen's alone.
    if (painting != 0 && (painting != _drawn.painting || _drawn.isCarried)) {
        _drawnBefore = std::exchange(_drawn, {});
        _drawn.painting = painting;
        _drawn.isWhole = takeChangedAsWhole();
        std::optional<std::vector<Picture>> landed = landedPictures(placement);
        _drawn.placement = std::move(placement);
        // A picture that reaches behind the eye covers no quad that can be told.
        _drawn.isWhole = _drawn.isWhole || !landed;
        _drawn.pictures = landed ? std::move(*landed) : pictures();
    }
    forEachPicture(*_skeleton, [&](int index, const Texture& texture, const Matrix& placement) {
        painter.drawTexture(texture, placement, tintOf(*_skeleton, index), _skeleton->bones()[index].worldAlpha,
                            _skeleton->data()->bones[index].blendMode);
    });
}

std::vector<SkeletonView::Picture> SkeletonView::pictures() const {
    std::vector<Picture> all;
    forEachPicture(*_skeleton, [&](int index, const Texture& texture, const Matrix& placement) {
        all.push_back({index,
                       &texture,
                       placement,
                       tintOf(*_skeleton, index),
                       _skeleton->bones()[index].worldAlpha,
                       _skeleton->data()->bones[index].blendMode,
                       {}});
    });
    return all;
}

std::optional<std::vector<SkeletonView::Picture>>
SkeletonView::landedPictures(const Painter::Placement& placement) const {
    std::vector<Picture> all = pictures();
    for (Picture& picture : all) {
        const std::optional<Painter::Landed> landed =
            placement.land(picture.placement, picture.texture->trimmedBounds());
        if (!landed) {
            return std::nullopt;
        }
        picture.pixels = landed->pixels;
        picture.corners = landed->corners;
    }
    return all;
}

bool SkeletonView::Picture::looksLike(const Picture& other) const {
    return bone == other.bone && texture == other.texture && placement == other.placement && tint == other.tint &&
           alpha == other.alpha && blendMode == other.blendMode;
}

/// Pictures are matched by their bone; one whose place in the drawing order moved counts as changed, and so do the
/// pictures that it passed, since what lies above what changed.
void SkeletonView::addDifferences(const Drawing& drawn, const std::vector<Picture>& other, PixelRegion& region) {
    for (std::size_t i = 0; i < drawn.pictures.size(); ++i) {
        if (i >= other.size() || !drawn.pictures[i].looksLike(other[i])) {
            region.addQuad(drawn.pictures[i].corners, drawn.pictures[i].pixels);
        }
    }
}

void SkeletonView::addChangedPixels(std::uint64_t painting, bool isPaintedAgain, const PixelRect& painted,
                                    PixelRegion& region) const {
    if (_drawn.painting != painting || _drawn.isWhole) {
        region.add(painted);
    } else if (!isPaintedAgain) {
        // Drawn since: what changed is found by posing the skeleton as it will be drawn.
        if (hasChangedAsWhole()) {
            region.add(painted);
            return;
        }
        // Where the pictures that changed will lie is told too, so that the painting takes them in its first parts
        // rather than in thin ones of their own after it. Should the view be drawn elsewhere, the painting still adds
        // what it then finds.
        const std::optional<std::vector<Picture>> now = landedPictures(_drawn.placement);
        if (!now) {
            addDifferences(_drawn, pictures(), region);
            return;
        }
        addDifferences(_drawn, *now, region);
        addDifferences({.pictures = *now}, _drawn.pictures, region);
    } else if (_drawn.isCarried) {
        // Not drawn by this painting: where it is now posed otherwise than the screen shows, it is still to be painted.
        const std::optional<std::vector<Picture>> now = landedPictures(_drawn.placement);
        if (!now) {
            region.add(painted);
            return;
        }
        addDifferences({.pictures = *now}, _drawn.pictures, region);
    } else if (_drawnBefore.painting == 0 || _drawnBefore.isWhole || _drawnBefore.placement != _drawn.placement) {
        region.add(painted);
    } else {
        addDifferences(_drawn, _drawnBefore.pictures, region);
    }
}

double SkeletonView::pixelsMoved(std::uint64_t painting, const PixelRect& before) const {
    const bool isTold = _drawn.painting == painting && !_drawn.isWhole && !_drawn.isCarried &&
                        _drawnBefore.painting != 0 && !_drawnBefore.isWhole &&
                        _drawnBefore.placement == _drawn.placement;
    if (!isTold) {
        return DisplayObject::pixelsMoved(painting, before);
    }
    double moved = 0;
    for (const Picture& now : _drawn.pictures) {
        // A picture that has just come into sight, as one fades in, is no motion.
        const auto found = std::ranges::find(_drawnBefore.pictures, now.bone, &Picture::bone);
        if (found == _drawnBefore.pictures.end()) {
            continue;
        }
        const Picture& then = *found;
        for (std::size_t corner = 0; corner < now.corners.size(); ++corner) {
            const double dx = now.corners[corner].x - then.corners[corner].x;
            const double dy = now.corners[corner].y - then.corners[corner].y;
            moved = std::max(moved, std::hypot(dx, dy));
        }
        double levels = std::abs(now.alpha - then.alpha) * 255;
        for (int shift = 0; shift < 24; shift += 8) {
            const auto channel = [&](std::uint32_t tint) { return static_cast<double>((tint >> shift) & 0xff); };
            levels = std::max(levels, std::abs(channel(now.tint) - channel(then.tint)));
        }
        moved = std::max(moved, levels / LEVELS_A_PIXEL);
    }
    return moved;
}

Rectangle SkeletonView::localBounds() const {
    Rectangle bounds;
    forEachPicture(*_skeleton, [&](int, const Texture& texture, const Matrix& placement) {
        bounds = bounds.united(placement.transformBounds(texture.trimmedBounds()));
    });
    return bounds;
}

} // namespace skyrowan
