#pragma once

#include "engine/display/Image.h"

namespace skyrowan {

/// Darkens the screen around some objects.
// TODO(tutorial): everything; the copy is blank.
class Spotlight {
public:
    static Ref<Image> getDisplayObjectCopy(DisplayObject* object) {
        return object ? make<Image>(Texture::empty(object->width(), object->height())) : nullptr;
    }
};

} // namespace skyrowan
