#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Painter.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/time/Animatable.h"

namespace skyrowan {

/// Shows a skeleton, and plays its animations while it is on a clock.
class SkeletonView : public DisplayObject, public Animatable, private Skeleton::Watcher {
public:
    ~SkeletonView() override;

    void construct(Ref<SkeletonData> data, double defaultMixTime = 0);
    /// Empties the tracks and drops the handlers; the owner takes the view off its clock.
    void dispose() override;

    const Ref<Skeleton>& skeleton() const { return _skeleton; }
    const Ref<AnimationState>& state() const { return _state; }

    void advanceTime(double seconds) override;
    Ref<Animatable> reference() final { return this; }
    /// While no track plays.
    bool isAtRest() const override;
    /// Itself, while it only loops.
    const Object* onlyChangesLookOf() const override;
    /// Itself, while it plays an idle that chains the next and otherwise only loops.
    const Object* onlyChainsLookOf() const override;
    /// Until a track shows another picture, or an idle that chains the next ends.
    double untilSwitch() const override;
    void render(Painter& painter) override;
    void prefetchPixels() const override;
    /// Only the pictures whose place, look or colour changed, where they were and are.
    void addChangedPixels(std::uint64_t painting, bool isPaintedAgain, const PixelRect& painted,
                          PixelRegion& region) const override;
    /// The farthest that a corner of one of its pictures went, and the largest change of a picture's colour, between
    /// its last two paintings; a picture that took another image changes at once, and is no motion.
    double pixelsMoved(std::uint64_t painting, const PixelRect& before) const override;

protected:
    /// Around the pictures that show.
    Rectangle localBounds() const override;

private:
    void skeletonChanged() override;

    /// One picture as it was drawn.
    struct Picture {
        int bone = 0;
        const Texture* texture = nullptr;
        Matrix placement;
        std::uint32_t tint = 0;
        double alpha = 0;
        BlendMode blendMode = BlendMode::Auto;
        /// Where it lay in the target's pixels, and its corners there, going round it.
        PixelRect pixels;
        std::array<Point, 4> corners{};

        bool looksLike(const Picture& other) const;
    };
    /// What one painting drew.
    struct Drawing {
        std::uint64_t painting = 0;
        /// The view itself changed, or was drawn in a way whose pixels it cannot tell.
        bool isWhole = true;
        /// How the view's space was taken to the target's pixels: a view drawn elsewhere changed all it shows.
        Painter::Placement placement;
        std::vector<Picture> pictures;
        /// Left out of `painting` as wholly beside what it painted: the pictures are an earlier painting's, which the
        /// screen still shows.
        bool isCarried = false;
    };

    std::vector<Picture> pictures() const;
    /// The pictures as they are now posed, landed by `placement`; none where one reaches behind the eye.
    std::optional<std::vector<Picture>> landedPictures(const Painter::Placement& placement) const;
    /// Adds the pixels that `drawn` gave the pictures that differ in `other`, or that `other` lacks.
    static void addDifferences(const Drawing& drawn, const std::vector<Picture>& other, PixelRegion& region);

    Ref<Skeleton> _skeleton;
    Ref<AnimationState> _state;
    Drawing _drawn;
    Drawing _drawnBefore;
};

} // namespace skyrowan
