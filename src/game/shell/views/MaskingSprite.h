#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

class Image;

/// A container that is masked by the shape of a picture rather than by its rectangle.
class MaskingSprite : public Sprite {
public:
    /// The object itself or its first direct child that is an image; otherwise none.
    static Image* getImageFromDisplayObject(DisplayObject* object);

    /// Hides the given object.
    void setMask(Ref<DisplayObject> mask) override;
    /// Masks it by the rectangle that another object of the same tree covers now.
    void clipTo(const DisplayObject& frame);
};

} // namespace skyrowan
