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
};

} // namespace skyrowan
