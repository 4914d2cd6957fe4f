#include "game/ui/views/UIUtil.h"

#include "engine/display/Image.h"
#include "engine/display/RenderTexture.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/shell/display/DisplayTree.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/builder/DialogUIBuilder.h"
#include "game/ui/widgets/Spotlight.h"

#include <algorithm>
#include <limits>

namespace skyrowan {
namespace {

bool isSeen(const DisplayObject* object) {
    return object && object->visible() && object->alpha() != 0;
}

std::string pathInView(const DisplayObject* object, const DialogView* view) {
    std::string path;
    // Unnamed containers are left out: an object "icon" in an unnamed box in "panel" gives
    // "panel.icon". The view must be an ancestor of the object, or the walk would run past the
    // root to a null parent.
    for (; object != view; object = object->parent()) {
        if (!object->name().empty()) {
            path = path.empty() ? object->name() : object->name() + "." + path;
        }
    }
    return path;
}

Ref<DisplayObject> rebuild(DisplayObject* object) {
    if (const auto* view = as<DialogView>(object)) {
        return view->clone();
    }
    const DialogView* view = UIUtil::getParentDialogView(object);
    return view ? DialogUIBuilder::createElementByName(view, pathInView(object, view)) : nullptr;
}

Ref<RenderTexture> canvasFor(const DisplayObject& object) {
    // An object 0 wide and 40 high gets a canvas of 1 by 40, so no side is ever below 1.
    return make<RenderTexture>(std::max(1.0, object.width()), std::max(1.0, object.height()));
}

/// What the mask covers, as a picture that lies over the object's drawing.
Ref<Image> stencilOf(DisplayObject& mask, const DisplayObject& object, const Matrix& objectScale) {
    const auto canvas = canvasFor(object);
    // The mask is brought into the object's own space and then given the scale with which the
    // object itself is drawn, so that the two drawings line up.
    canvas->draw(mask, objectScale * mask.getTransformationMatrix(&object));
    const auto stencil = make<Image>(canvas);
    stencil->setBlendMode(BlendMode::Mask);
    return stencil;
}

} // namespace

DisplayObject* UIUtil::getCommonParent(DisplayObject* first, DisplayObject* second) {
    return DisplayTree::commonParent(first, second);
}

bool UIUtil::isParentOf(const DisplayObject* ancestor, const DisplayObject* object) {
    return DisplayTree::isParentOf(ancestor, object);
}

DialogView* UIUtil::getParentDialogView(const DisplayObject* object) {
    // The search starts at the parent, so a dialog view passed in gives the view around it and not
    // itself.
    DisplayObjectContainer* ancestor = object ? object->parent() : nullptr;
    while (ancestor && !is<DialogView>(ancestor)) {
        ancestor = ancestor->parent();
    }
    return as<DialogView>(ancestor);
}

Ref<DisplayObject> UIUtil::getDisplayObjectClone(DisplayObject* object) {
    if (!object) {
        return nullptr;
    }
    Ref<DisplayObject> copy = rebuild(object);
    if (!copy) {
        copy = Spotlight::getDisplayObjectCopy(object);
    }
    copy->setPivotX(object->pivotX());
    copy->setPivotY(object->pivotY());
    return copy;
}

Ref<Image> UIUtil::createMaskedImage(DisplayObject* object, DisplayObject* mask, bool place, bool hideMask) {
    if (!object) {
        return nullptr;
    }
    const Matrix scale = Matrix::scaling(object->scaleX(), object->scaleY());
    // Without a common ancestor there is no transformation from the mask to the object; the
    // picture is then uncut, and hideMask has no effect.
    const auto stencil = getCommonParent(object, mask) ? stencilOf(*mask, *object, scale) : nullptr;
    const auto canvas = canvasFor(*object);
    canvas->drawBundled([&] {
        // The object is drawn first, because the stencil's blend mode works on what the canvas
        // already holds.
        canvas->draw(*object, scale);
        if (stencil) {
            canvas->draw(*stencil);
        }
    });
    if (stencil && hideMask) {
        mask->setVisible(false);
    }

    const auto picture = make<Image>(canvas);
    picture->moveTo(object->x(), object->y());
    if (auto* parent = object->parent(); place && parent) {
        // With the object at index 3 the picture enters at 4, and the siblings above move up by
        // one. Only a placed picture takes over pivot and alpha; otherwise it gets just the
        // position.
        parent->addChildAt(picture, parent->getChildIndex(object) + 1);
        picture->setPivotX(object->pivotX());
        picture->setPivotY(object->pivotY());
        picture->setAlpha(object->alpha());
    }
    return picture;
}

Rectangle UIUtil::getObjectVisibleBounds(const DisplayObject* object, const DisplayObject* targetSpace) {
    if (!isSeen(object)) {
        return {};
    }
    // The space is settled at the first call and passed down, so all descendants are measured in
    // the same one and not each in its own.
    const DisplayObject* space = targetSpace ? targetSpace : object;
    const auto* container = as<DisplayObjectContainer>(object);
    // A bone animation is measured as a whole, even if it has children.
    if (!container || container->numChildren() == 0 || is<IBoneAnimation>(object)) {
        return object->getBounds(space);
    }
    constexpr double FAR = std::numeric_limits<double>::max();
    // The edges start inverted so that the first child replaces them: children from 10 to 30 and
    // from 25 to 60 give 10 to 60. A nested container that shows nothing returns inverted edges
    // too, which change nothing here.
    Point low{FAR, FAR};
    Point high{-FAR, -FAR};
    for (const auto& child : container->children()) {
        // A hidden child would answer with a default rectangle and pull the edges towards the
        // origin, so it is skipped before it is measured.
        if (isSeen(child)) {
            const Rectangle bounds = getObjectVisibleBounds(child, space);
            low = {std::min(low.x, bounds.left()), std::min(low.y, bounds.top())};
            high = {std::max(high.x, bounds.right()), std::max(high.y, bounds.bottom())};
        }
    }
    return Rectangle::fromEdges(low.x, low.y, high.x, high.y);
}

} // namespace skyrowan
