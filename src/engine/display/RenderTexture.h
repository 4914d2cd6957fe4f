#pragma once

#include "engine/render/Texture.h"

#include <functional>

namespace skyrowan {

class DisplayObject;
class Painter;

/// A texture that display objects are drawn into. It is blank after a lost context, and keeps only its size under the
/// null renderer.
class RenderTexture : public Texture {
public:
    /// One that is not persistent is cleared before each pass. `scale` is texels to a point.
    void construct(double width, double height, bool persistent = true, double scale = 1);

    bool isPersistent() const { return _isPersistent; }

    /// Draws an object, even a hidden one, with its own transformation, blend mode, mask and filter; `alpha`
    /// multiplies its own.
    void draw(DisplayObject& object, double alpha = 1);
    /// The same, with `placement` for the object's own transformation.
    void draw(DisplayObject& object, const Matrix& placement, double alpha = 1);
    /// Draws the object as `draw` does when the texture is first drawn or read, rather than now, and holds it until
    /// then: a picture that is never shown costs nothing, and one that is shown is drawn within the painting that
    /// first shows it, from pages read ahead for that painting. Nothing without a renderer that draws pixels.
    void drawAtFirstUse(Ref<DisplayObject> object);
    /// Makes one pass of all the `draw` calls in `drawing`.
    void drawBundled(const std::function<void()>& drawing);
    void clear(std::uint32_t color = 0, double alpha = 0);

    Bitmap readPixels() const;
    /// Changes whenever any render texture does, since a texture does not know who shows it.
    static std::uint64_t revision();

private:
    Painter* _painter = nullptr;
    bool _isPersistent = true;
};

} // namespace skyrowan
