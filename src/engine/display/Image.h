#pragma once

#include "engine/display/Quad.h"

#include <memory>
#include <optional>

namespace skyrowan {

/// A quad of a texture's size, which can keep its corners or repeat its picture when it is scaled.
class Image : public Quad {
public:
    Image();
    ~Image() override;
    /// Without a texture the image is 100 × 100 and draws nothing.
    void construct(Ref<Texture> texture);

    /// The part of the texture that stretches; what lies around it keeps its size. It holds over a tile grid.
    std::optional<Rectangle> scale9Grid() const;
    /// `cornerScale` is the size at which the corners show, relative to the texture's.
    void setScale9Grid(std::optional<Rectangle> grid, double cornerScale = 1);
    /// The place and size of one tile, as the parent measures; a side of 0 is the texture's.
    std::optional<Rectangle> tileGrid() const;
    void setTileGrid(std::optional<Rectangle> grid);

    void setScaleX(double scale) override;
    void setScaleY(double scale) override;
    std::span<const Patch> patches() const override;

protected:
    void patchChanged() override;

private:
    struct Slicing;

    Slicing& slicing();
    void slice() const;
    void addSlice(const Rectangle& part, const Rectangle& area) const;

    std::unique_ptr<Slicing> _slicing;
};

} // namespace skyrowan
