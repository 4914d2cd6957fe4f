#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace skyrowan {

/// Darkens the screen around some objects.
// TODO(tutorial): everything; the copy is blank.
class Spotlight : public Sprite {
public:
    using Objects = std::vector<Ref<DisplayObject>>;

    void construct(double /*width*/, double /*height*/, int /*color*/, double /*alpha*/) {}
    void update(const Objects& /*spotObjects*/, DisplayObject* /*targetSpace*/) {}
    void updateSize(double /*width*/, double /*height*/) {}

    static Ref<Image> getDisplayObjectCopy(DisplayObject* object) {
        return object ? make<Image>(Texture::empty(object->width(), object->height())) : nullptr;
    }
};

} // namespace skyrowan
