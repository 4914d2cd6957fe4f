#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Patch.h"
#include "engine/render/Texture.h"

#include <array>
#include <optional>
#include <span>

namespace skyrowan {

/// A rectangle filled with a colour, or with a texture that the colour tints.
class Quad : public DisplayObject {
public:
    enum Corner { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };
    static constexpr double DEFAULT_MASK_THRESHOLD = 0.5;

    /// Provided, so that `make` does not clear the quad before its members' own initialisers run: every member of
    /// the class and its bases has one.
    Quad() {}

    const Property* findProperty(std::string_view name) const override;

    void construct(double width, double height, std::uint32_t color = 0xffffff);
    /// Lets go of the texture and draws nothing until it is given one; size and place stay.
    void dispose() override;

    const Ref<Texture>& texture() const { return _texture; }
    /// The new texture is stretched to the present size until `readjustSize`.
    virtual void setTexture(Ref<Texture> texture);
    /// Makes the unscaled size that of the texture.
    void readjustSize();
    void readjustSize(double width, double height);
    bool textureSmoothing() const { return _textureSmoothing; }
    void setTextureSmoothing(bool smooth);

    std::uint32_t color() const { return getVertexColor(TOP_LEFT); }
    void setColor(std::uint32_t color);
    std::uint32_t getVertexColor(int corner) const { return _patch.corners.at(corner).color; }
    void setVertexColor(int corner, std::uint32_t color);
    double getVertexAlpha(int corner) const { return _patch.corners.at(corner).alpha; }
    void setVertexAlpha(int corner, double alpha);
    /// Which point of the texture a corner shows, in 0…1.
    Point getTexCoords(int corner) const;
    void setTexCoords(int corner, double u, double v);

    /// With a threshold the quad covers only texels whose alpha is above it: a mask takes its picture's shape.
    std::optional<double> maskThreshold() const;
    void setMaskThreshold(std::optional<double> threshold = DEFAULT_MASK_THRESHOLD);
    /// The mask threshold for tweens: 0 while there is none.
    double threshold() const { return maskThreshold().value_or(0); }
    void setThreshold(double threshold) { setMaskThreshold(threshold); }

    /// What is drawn, in the quad's own space.
    virtual std::span<const Patch> patches() const;
    void render(Painter& painter) override;
    void prefetchPixels() const override;

protected:
    /// `construct` and then the texture set and the size readjusted to it (left at the given size without one), with
    /// the patch laid out once instead of at each step.
    void constructShowing(Ref<Texture> texture, double widthWithoutTexture, double heightWithoutTexture);

    Rectangle localBounds() const override { return {0, 0, _naturalWidth, _naturalHeight}; }
    /// Follows every change of size, texture or colour.
    virtual void patchChanged() {}

private:
    void layOutPatch();
    void redrawPatch();

    Patch _patch;
    Ref<Texture> _texture;
    double _maskThreshold = -1;
    bool _textureSmoothing = true;
    bool _isEmptied = false;
    double _naturalWidth = 0;
    double _naturalHeight = 0;
    std::array<std::array<float, 2>, 4> _texCoords{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
};

} // namespace skyrowan
