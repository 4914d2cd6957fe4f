/*
 * Draws a dark overlay into a render texture and shows it as the backmost child. `update()`
 * records each object in a `SpotData` and moves it into the target space, then either draws it as
 * an erasing hole and puts it back, or adopts it as a child above the dark. The records stay until
 * the next `update()`, so that touches can be tested against the objects and the picture drawn
 * again when the renderer's generation changes.
 */
#include "game/ui/widgets/Spotlight.h"

#include "engine/display/CullingSprite.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

namespace skyrowan {
namespace {

/// The tilted map shows its near objects about this much larger than their flat transform says.
constexpr double TILT_ALLOWANCE = 1.1;

// Measures against the given space if both hang under the same root, else against the stage. An
// object off the stage has only its own scale and position to offer.
Matrix transformInto(const DisplayObject& object, const DisplayObject* space) {
    if (space && space->base() == object.base()) {
        return object.getTransformationMatrix(space);
    }
    if (object.stage()) {
        return object.getTransformationMatrix(object.stage());
    }
    return {object.scaleX(), 0, 0, object.scaleY(), object.x(), object.y()};
}

} // namespace

Ref<Image> Spotlight::getDisplayObjectCopy(DisplayObject* source, const DisplayObject* thisArg,
                                           std::optional<Rectangle> resultRect) {
    if (!source) {
        return nullptr;
    }
    const Rectangle bounds = source->getBounds(source);
    const Matrix onStage = transformInto(*source, nullptr);
    const Rectangle area = resultRect.value_or(Rectangle{bounds.x, bounds.y, source->width(), source->height()});
    // A named part is drawn at the object's own scale, the whole object at the scale it has on the
    // stage.
    const Point scale = resultRect ? Point{source->scaleX(), source->scaleY()} : Point{onStage.a, onStage.d};
    const auto texture = make<RenderTexture>(area.width, area.height);
    texture->draw(*source, Matrix{scale.x, 0, 0, scale.y, -area.x, -area.y});

    const Point corner = source->localToGlobal(bounds.topLeft());
    const Point place = thisArg ? thisArg->globalToLocal(corner) : corner;
    const auto copy = make<Image>(texture);
    copy->moveTo(place.x, place.y);
    return copy;
}

bool Spotlight::isObjectOnQuadtree(const DisplayObject* object) {
    for (auto* container = as<DisplayObjectContainer>(object); container; container = container->parent()) {
        if (is<CullingSprite>(container)) {
            return true;
        }
    }
    return false;
}

void Spotlight::construct(double width, double height, int color, double alpha) {
    Sprite::construct();
    _renderTexture = make<RenderTexture>(width, height, false);
    _overlay = make<Quad>(width, height, color);
    _overlay->setAlpha(alpha);
    addEventListener(ENTER_FRAME, callback(this, &Spotlight::onEnterFrame));
}

void Spotlight::dispose() {
    // Lifted objects must go home first, or `removeChildren()` would dispose them along with the
    // overlay picture.
    update();
    _background = nullptr;
    _renderTexture = nullptr;
    _targetSpace = nullptr;
    removeChildren(0, -1, true);
    Sprite::dispose();
}

DisplayObject* Spotlight::hitTest(Point localPoint) {
    const Point global = localToGlobal(localPoint);
    for (const SpotData& spot : _spotObjects) {
        DisplayObject& object = *spot.object();
        // Off the stage there is no global transform, so only the object's position is subtracted.
        const Point inObject = object.stage() ? object.globalToLocal(global) : global - Point{object.x(), object.y()};
        if (DisplayObject* hit = object.hitTest(inObject)) {
            // A lifted object is a child and takes the touch itself. Over a hole the answer is
            // none, which lets the touch through to what lies beneath.
            return object.parent() == this ? hit : nullptr;
        }
    }
    return Sprite::hitTest(localPoint);
}

Rectangle Spotlight::litBounds() const {
    Rectangle lit;
    for (const SpotData& spot : _spotObjects) {
        lit = lit.united(spot.object()->getBounds(nullptr));
    }
    return lit;
}

void Spotlight::update() {
    for (SpotData& spot : std::exchange(_spotObjects, {})) {
        spot.destroy();
    }
}

void Spotlight::update(const Objects& spotObjects, DisplayObject* targetSpace, bool addAsChildren) {
    // Earlier objects go back first, so one that is lit again is recorded in its own state and not
    // in its borrowed one.
    update();
    _targetSpace = targetSpace;
    _lifts = addAsChildren;
    for (DisplayObject* object : spotObjects) {
        if (!object) {
            continue;
        }
        // The record must be taken before the object is moved, reparented or given another blend
        // mode.
        _spotObjects.emplace_back(*object, addAsChildren);
        placeInTargetSpace(*object);
        if (addAsChildren) {
            addChild(object);
        } else {
            object->setBlendMode(BlendMode::Erase);
            // An object with alpha 0 would erase nothing, so it is drawn as fully opaque; the
            // record brings its own alpha back.
            object->setAlpha(object->alpha() == 0 ? 1 : object->alpha());
        }
    }
    draw(!addAsChildren);
}

void Spotlight::updateSize(double width, double height) {
    _renderTexture = make<RenderTexture>(width, height, false);
    _overlay->readjustSize(width, height);
    Objects objects;
    // Restores without `destroy()`, which would dispose shapes that are about to be used again.
    // Emptying the list first leaves the following `update()` nothing to destroy.
    for (const SpotData& spot : std::exchange(_spotObjects, {})) {
        spot.restoreObjectParams();
        objects.emplace_back(spot.object());
    }
    if (_background) {
        update(objects, _targetSpace);
    }
}

void Spotlight::onEnterFrame() {
    if (!_background || _drawnGeneration == Renderer::generation()) {
        return;
    }
    // Lifted objects are still children in their places, so only the dark itself has to be drawn
    // again.
    if (_lifts) {
        draw(false);
        return;
    }
    Objects objects;
    for (const SpotData& spot : std::exchange(_spotObjects, {})) {
        spot.restoreObjectParams();
        objects.emplace_back(spot.object());
    }
    update(objects, _targetSpace);
}

void Spotlight::placeInTargetSpace(DisplayObject& object) const {
    const Matrix transform = transformInto(object, _targetSpace);
    const Point pivot{object.pivotX(), object.pivotY()};
    Point scale{transform.a, transform.d};
    // An object's position is where its pivot lands, while the matrix gives its local origin: with
    // tx 100, pivot 20 and scale 2 the position is 140.
    Point place{transform.tx + pivot.x * scale.x, transform.ty + pivot.y * scale.y};
    if (object.is3D() && isObjectOnQuadtree(&object)) {
        const Point global = object.localToGlobal(pivot * TILT_ALLOWANCE);
        place = _targetSpace ? _targetSpace->globalToLocal(global) : global;
        scale = scale * TILT_ALLOWANCE;
    }
    object.setScaleX(scale.x);
    object.setScaleY(scale.y);
    object.moveTo(place.x, place.y);
}

void Spotlight::draw(bool cutsHoles) {
    // When objects are lifted the span is empty: only the overlay is drawn, and nothing is put
    // back below.
    const std::span<const SpotData> holes(_spotObjects.data(), cutsHoles ? _spotObjects.size() : 0);
    _renderTexture->drawBundled([&] {
        // The overlay's own alpha and the one passed here multiply, so 0.5 darkens by 0.25.
        _renderTexture->draw(*_overlay, _overlay->alpha());
        for (const SpotData& hole : holes) {
            _renderTexture->draw(*hole.object());
        }
    });
    if (_background) {
        _background->removeFromParent();
    }
    _background = make<Image>(_renderTexture);
    _drawnGeneration = Renderer::generation();
    // Index 0 keeps the dark beneath the lifted children.
    addChildAt(_background, 0);
    // The holes needed their erasing blend mode and moved position only for the drawing. Their
    // records remain in the list for `hitTest()` and `litBounds()`.
    for (const SpotData& hole : holes) {
        hole.restoreObjectParams();
    }
}

} // namespace skyrowan
