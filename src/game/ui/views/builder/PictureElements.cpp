// The builders of the elements that are pictures: images, frame clips and gradients.

#include "engine/core/Scope.h"
#include "engine/time/Clock.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/views/MaskingSprite.h"
#include "game/shell/views/records/ImageUIProperties.h"
#include "game/ui/views/builder/ElementKinds.h"
#include "game/ui/views/builder/ElementPicture.h"
#include "game/ui/widgets/FatButton.h"
#include "game/ui/widgets/ImageRecreatable.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr std::uint32_t WHITE = 0xffffff;
/// Of a plain rectangle that states no alpha of its own.
constexpr double SKETCH_ALPHA = 0.3;

/// The clip of an element, which starts and ends as its record says.
class ElementClip : public FrameClipRecreatable {
public:
    // A repeat count of 1 plays once and then removes the clip, a larger one loops and stops after
    // that many cycles, and zero or less loops without counting.
    void play(const FrameClipUIProperties& record) {
        _cyclesLeft = record.repeatCount;
        _isSingleUse = record.repeatCount == 1;
        setLoop(!_isSingleUse);
        if (_cyclesLeft > 0) {
            addEventListener(Event::COMPLETE, callback(this, &ElementClip::onCycleEnd));
        }
        // A paused clip or one with a negative delay is set up but not started here.
        if (record.paused || record.delay < 0) {
            return;
        }
        if (record.delay == 0) {
            return start();
        }
        // The scope holds the pending call so that dispose() can cancel it. The parent is looked
        // up when the call runs, because the clip is not yet in its container when play() is
        // called. A container hidden by its record is shown at that moment; without a delay it
        // stays hidden.
        _scope.hold(Clock::main().delayCall(callback(this,
                                                     [this, isHidden = !record.visible] {
                                                         if (isHidden && parent()) {
                                                             parent()->setVisible(true);
                                                         }
                                                         start();
                                                     }),
                                            record.delay));
    }

    void dispose() override {
        // Cancelled first, so that the delayed start cannot reach a disposed clip.
        _scope.cancel();
        FrameClipRecreatable::dispose();
    }

private:
    void start() {
        // Qualified because play(record) hides the inherited play(). The clip also has to be added
        // to the clock, which advances it.
        FrameClip::play();
        Clock::main().add(this);
    }

    void onCycleEnd() {
        if (_isSingleUse) {
            stop();
            // Nothing may touch the clip after this call.
            removeFromParent(true);
        } else if (--_cyclesLeft == 0) {
            stop();
        }
    }

    int _cyclesLeft = 0;
    bool _isSingleUse = false;
    Scope _scope;
};

Ref<Sprite> containerFor(const BaseUIProperties& record) {
    // Padding takes precedence: a record with both padding and a mask name gets the padded sprite.
    if (record.paddingProperties) {
        const auto sprite = make<FatSprite>();
        sprite->setPadding(record.paddingProperties);
        return sprite;
    }
    return record.maskName.empty() ? make<Sprite>() : Ref<Sprite>(make<MaskingSprite>());
}

void addTinted(Sprite& container, Quad* picture, const BaseUIProperties& record) {
    // A negative colour means no tint; 0 is black and is applied.
    if (record.color >= 0) {
        picture->setColor(record.color);
    }
    container.addChild(picture);
}

/// An element without a picture is a plain rectangle, unless it is only a group.
void addStandIn(Sprite& container, const BaseUIProperties& record, const Rectangle& units, std::string_view builder) {
    // A group returns before the size check, so zero bounds are accepted for it.
    if (!record.children.empty()) {
        return;
    }
    requireSize(record, builder);
    const Rectangle size = inPoints(*record.bounds, units);
    const auto rectangle = make<Quad>(size.width, size.height, WHITE);
    // An alpha of exactly 1 cannot be told from one left unstated, so it becomes 0.3 as well; 0.9
    // stays 0.9.
    rectangle->setAlpha(record.alpha() == 1 ? SKETCH_ALPHA : record.alpha());
    addTinted(container, rectangle, record);
}

std::vector<Ref<Texture>> framesOf(const FrameClipUIProperties& record) {
    std::vector<Ref<Texture>> frames;
    if (!record.texturePrefix.empty()) {
        // Frames found by prefix come first, followed by the listed ones in their order.
        frames = DisplayManager::getTextures(record.texturePrefix);
    }
    for (const std::string& name : record.textures) {
        // The name "empty" inserts a blank frame. A texture that is not found is skipped, which
        // shortens the clip instead of leaving a gap.
        if (const auto frame =
                name == "empty" ? ImageManagerMobile::getEmptyTexture() : DisplayManager::getTexture(name)) {
            frames.push_back(frame);
        }
    }
    return frames;
}

Ref<Quad> gradientStrip(const GradientVertexProperties& left, const GradientVertexProperties& right, ViewSize size) {
    // Stops at 0.25 and 0.75 of a width of 400 make a strip 200 wide at x = 100. The stops must
    // ascend, or the width turns negative.
    const auto strip = make<Quad>((right.vertex - left.vertex) * size.width, size.height);
    const auto paint = [&strip](Quad::Corner corner, std::uint32_t color, double alpha) {
        strip->setVertexColor(corner, color);
        strip->setVertexAlpha(corner, alpha);
    };
    // Each stop colours the two corners on its side, so neighbouring strips meet in the same
    // colours at the stop they share.
    paint(Quad::TOP_LEFT, left.topColor, left.topAlpha);
    paint(Quad::TOP_RIGHT, right.topColor, right.topAlpha);
    paint(Quad::BOTTOM_LEFT, left.bottomColor, left.bottomAlpha);
    paint(Quad::BOTTOM_RIGHT, right.bottomColor, right.bottomAlpha);
    strip->setX(left.vertex * size.width);
    return strip;
}

} // namespace

Ref<DisplayObject> createImage(ImageUIProperties& record, ViewSize view) {
    requireBounds(record, "createImage");
    const auto container = containerFor(record);
    const Rectangle units = getMultRect(record, view);
    if (record.texture.empty()) {
        addStandIn(*container, record, units, "createImage");
    } else {
        requireSize(record, "createImage");
        // The picture may still be a transparent placeholder, but it already has its final size
        // and keeps it when the texture arrives, so the container can be placed at once.
        const auto image = ElementPicture{record.texture, record.atlasName,  units,
                                          *record.bounds, record.scale9Rect, record.textureBounds}
                               .getImageByRequestTexture();
        // NaN marks a threshold that was not given.
        if (!std::isnan(record.threshold)) {
            image->setMaskThreshold(record.threshold);
        }
        addTinted(*container, image, record);
    }
    if (record.textureBounds) {
        // Closes the seam to the neighbouring picture.
        container->setWidth(container->width() + 1);
    }
    placeElement(*container, record, units);
    return container;
}

Ref<DisplayObject> createFrameClip(FrameClipUIProperties& record, ViewSize view) {
    requireBounds(record, "createFrameClip");
    const auto container = containerFor(record);
    const Rectangle units = getMultRect(record, view);
    // Used for the first frames and then handed to the clip for fetching them again. The captured
    // reference keeps the record alive for that, and reversing inside the handler gives refetched
    // frames the same order.
    const auto orderedFrames = [shared = Ref(&record)] {
        auto frames = framesOf(*shared);
        if (shared->reversed) {
            std::reverse(frames.begin(), frames.end());
        }
        return frames;
    };
    if (const auto frames = orderedFrames(); frames.empty()) {
        addStandIn(*container, record, units, "createFrameClip");
    } else {
        requireSize(record, "createFrameClip");
        const auto clip = make<ElementClip>(frames, record.fps);
        clip->setGetTextureHandler(orderedFrames);
        // The clip's own size supplies the proportions when one side of the bounds is 0, and the
        // signs of the bounds mirror it.
        resizedImage(*clip, getOriginSize(units, *record.bounds, {clip->width(), clip->height()}), *record.bounds);
        clip->play(record);
        addTinted(*container, clip, record);
    }
    placeElement(*container, record, units);
    return container;
}

Ref<DisplayObject> createGradient(GradientUIProperties& record, ViewSize view) {
    if (!record.vertices) {
        refuseElement("createGradient", "Have no <vertices> parameter");
    }
    const auto& stops = *record.vertices;
    if (stops.size() < 2) {
        refuseElement("createGradient", "Wrong count of <vertices>");
    }
    requireBounds(record, "createGradient");
    const Rectangle units = getMultRect(record, view);
    const Rectangle size = inPoints(*record.bounds, units);
    const auto container = make<Sprite>();
    // Each pair of neighbouring stops makes one strip, so three stops give two. A null stop
    // throws, even after earlier strips were added.
    for (std::size_t next = 1; next < stops.size(); ++next) {
        if (!stops[next - 1] || !stops[next]) {
            refuseElement("createGradient", "Wrong <vertices> parameter");
        }
        // The total size is cut to whole points, 100.7 to 100, before it is shared out among the
        // strips.
        container->addChild(
            gradientStrip(*stops[next - 1], *stops[next], {std::trunc(size.width), std::trunc(size.height)}));
    }
    placeElement(*container, record, units);
    return container;
}

} // namespace skyrowan
