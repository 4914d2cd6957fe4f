#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Patch.h"
#include "engine/render/Texture.h"

#include <optional>
#include <vector>

namespace skyrowan {

class Quad;

/// Holds copies of images as bare geometry; those of one atlas are drawn in one batch.
class StampCanvas : public DisplayObject {
public:
    void dispose() override;

    /// Copies the image as it is now: its place, turn, scale, tint and alpha, the last multiplied by `alpha`.
    void stamp(const Quad& image, double alpha = 1);
    /// The same, with `placement` for the image's own transformation.
    void stamp(const Quad& image, const Matrix& placement, double alpha = 1);
    int numStamps() const { return static_cast<int>(_stamps.size()); }
    void clear();

    void render(Painter& painter) override;
    void prefetchPixels() const override;

protected:
    Rectangle localBounds() const override { return _bounds; }

private:
    struct Stamp {
        Ref<Texture> texture;
        std::vector<Patch> patches;
        BlendMode blendMode;
        bool smooth;
    };

    std::vector<Stamp> _stamps;
    Rectangle _bounds;
};

} // namespace skyrowan
