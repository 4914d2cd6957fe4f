/*
 * Takes a snapshot of an object's position, scale, alpha, blend mode and, on request, its place
 * among its siblings. `restoreObjectParams()` writes it back and can be called repeatedly;
 * `destroy()` does so a last time and lets the object go.
 */
#include "game/ui/widgets/SpotData.h"

#include "engine/display/Shape.h"
#include "game/shell/layout/LayoutBlock.h"

namespace skyrowan {

SpotData::SpotData(DisplayObject& object, bool saveParent)
    : _object(&object), _position{object.x(), object.y()}, _scale{object.scaleX(), object.scaleY()},
      _alpha(object.alpha()), _blendMode(object.blendMode()) {
    if (saveParent && object.parent()) {
        _parent = object.parent();
        _grandParent = _parent->parent();
        _childIndex = _parent->getChildIndex(&object);
    }
}

void SpotData::restoreObjectParams() const {
    if (!_object) {
        return;
    }
    _object->setScaleX(_scale.x);
    _object->setScaleY(_scale.y);
    _object->moveTo(_position.x, _position.y);
    _object->setAlpha(_alpha);
    _object->setBlendMode(_blendMode);
    returnToParent();
    if (auto* block = as<LayoutBlock>(_object->parent())) {
        block->setElement(_object);
        // Returns the object to its recorded index once the block has taken it as its element.
        returnToParent();
    }
    if (_parent && _grandParent && _parent->parent() != _grandParent) {
        _grandParent->addChild(_parent);
    }
}

void SpotData::destroy() {
    restoreObjectParams();
    if (is<Shape>(_object)) {
        _object->dispose();
    }
    _object = nullptr;
}

void SpotData::returnToParent() const {
    if (!_parent) {
        return;
    }
    if (_object->parent() != _parent) {
        _parent->addChild(_object);
    }
    // Siblings may have left in the meantime: a recorded index of 4 in a parent that now has 3
    // children becomes 2.
    _parent->setChildIndex(_object, std::min(_childIndex, _parent->numChildren() - 1));
}

} // namespace skyrowan
