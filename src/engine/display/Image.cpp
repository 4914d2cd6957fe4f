/*
 * Supplies the patches that draw an image: the plain quad, or a grid of slices when a nine-part or
 * a tile grid is set. Each axis is cut into bands on its own, and every pair of a row and a column
 * makes one slice. The slices are cached: changes of grid or scale only mark them stale, and
 * patches() rebuilds them when next asked. If both grids are set, the nine-part grid is used.
 */
#include "engine/display/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace skyrowan {
namespace {

constexpr double SIZE_WITHOUT_TEXTURE = 100;
constexpr double MOST_TILES_IN_A_ROW = 256;

/// Along one axis: a stretch of the texture, and the stretch of the image that shows it.
struct Band {
    // Texture positions are in the texture's units, the other two in the image's own, before its
    // scale.
    double textureStart;
    double textureLength;
    double start;
    double length;
};

/// One axis of an image: the lengths of its texture and of itself, and its scale without a sign.
struct Axis {
    double textureLength;
    double length;
    double scale;

    /// As the parent measures.
    double shownLength() const { return length * scale; }
};

/// The ends keep `endScale` times their size, or shrink together when there is no room for them.
std::vector<Band> stretchBands(const Axis& axis, double middleStart, double middleEnd, double endScale) {
    // A middle that reaches outside the texture is cut to it, and its end cannot come before its
    // start, so no band has a negative length.
    const double head = std::clamp(middleStart, 0.0, axis.textureLength);
    const double tail = axis.textureLength - std::clamp(middleEnd, head, axis.textureLength);
    // Dividing by the scale cancels the one applied to the image later. With a texture and image
    // of 30, ends of 10 and an endScale of 1, a scale of 2 gives 0.5: ends of 5, shown as 10. At a
    // scale of 0.5, room limits the factor to 1.5, and the ends of 15 leave no middle. The tiny
    // minimum avoids dividing by zero when there are no ends.
    const double toImage = std::min(endScale / axis.scale, axis.length / std::max(head + tail, 1e-9));
    return {{0, head, 0, head * toImage},
            {head, axis.textureLength - head - tail, head * toImage, axis.length - (head + tail) * toImage},
            {axis.textureLength - tail, tail, axis.length - tail * toImage, tail * toImage}};
}

std::vector<Band> tileBands(const Axis& axis, double offset, double tileLength) {
    // A length of zero or less means the texture's own. Dividing by the scale keeps the tiles'
    // shown size when the image is scaled.
    const double wanted = (tileLength > 0 ? tileLength : axis.textureLength) / axis.scale;
    // Tiles grow rather than exceed the limit: an image of 1000 with tiles of 1 gets tiles of
    // about 3.9. An offset can add one more band, as it cuts the tiles at both ends.
    const double tile = std::max(wanted, axis.length / MOST_TILES_IN_A_ROW);
    const double shift = std::fmod(offset / axis.scale, tile);
    const double toTexture = axis.textureLength / tile;
    std::vector<Band> bands;
    // The first tile must start at or before 0 to leave no gap. With tiles of 20, an offset of 30
    // leaves a shift of 10, so the first origin is −10.
    for (double origin = shift > 0 ? shift - tile : shift; origin < axis.length; origin += tile) {
        const double start = std::max(origin, 0.0);
        const double length = std::min(origin + tile, axis.length) - start;
        // A tile cut by the image's edge shows only the matching part of the texture. For an
        // origin of −10, a tile of 20 and a texture of 40, the first band starts at 20 in the
        // texture and takes 20 of it.
        bands.push_back({(start - origin) * toTexture, length * toTexture, start, length});
    }
    return bands;
}

/// A grid that spans one axis whole has two ends rather than four corners, and they keep their proportions.
double endScaleFor(const Rectangle& grid, const Axis& across, const Axis& down, double cornerScale) {
    const bool spansWidth = grid.x <= 0 && grid.right() >= across.textureLength;
    const bool spansHeight = grid.y <= 0 && grid.bottom() >= down.textureLength;
    // A texture 20 high that is shown 60 high gives 3, so its left and right ends also become
    // three times as wide. Height decides if the grid spans both axes.
    if (spansHeight) {
        return down.shownLength() / down.textureLength;
    }
    return spansWidth ? across.shownLength() / across.textureLength : cornerScale;
}

} // namespace

struct Image::Slicing {
    std::optional<Rectangle> scale9Grid;
    double cornerScale = 1;
    std::optional<Rectangle> tileGrid;
    std::vector<Patch> patches;
    bool isStale = true;
};

// Constructor and destructor are defined here, below Slicing, because deleting what _slicing holds
// needs the complete type.
Image::Image() = default;

Image::~Image() = default;

void Image::construct(Ref<Texture> texture) {
    constructShowing(std::move(texture), SIZE_WITHOUT_TEXTURE, SIZE_WITHOUT_TEXTURE);
}

std::optional<Rectangle> Image::scale9Grid() const {
    return _slicing ? _slicing->scale9Grid : std::nullopt;
}

void Image::setScale9Grid(std::optional<Rectangle> grid, double cornerScale) {
    slicing().cornerScale = cornerScale;
    // An empty grid is stored as well, and patches() then falls back to the tile grid or the plain
    // quad.
    slicing().scale9Grid = grid;
    patchChanged();
}

std::optional<Rectangle> Image::tileGrid() const {
    return _slicing ? _slicing->tileGrid : std::nullopt;
}

void Image::setTileGrid(std::optional<Rectangle> grid) {
    slicing().tileGrid = grid;
    patchChanged();
}

void Image::setScaleX(double scale) {
    // The slices depend on the scale, so a real change makes them stale, while setting the same
    // value keeps the cache.
    if (scale != scaleX()) {
        Quad::setScaleX(scale);
        patchChanged();
    }
}

void Image::setScaleY(double scale) {
    if (scale != scaleY()) {
        Quad::setScaleY(scale);
        patchChanged();
    }
}

Image::Slicing& Image::slicing() {
    if (!_slicing) {
        _slicing = std::make_unique<Slicing>();
    }
    return *_slicing;
}

void Image::patchChanged() {
    if (_slicing) {
        _slicing->isStale = true;
        setRequiresRedraw();
    }
}

// The span of slices points into the cache, so it must not be kept beyond the next rebuild.
std::span<const Patch> Image::patches() const {
    if (!texture()) {
        return {};
    }
    if (!_slicing || (!_slicing->scale9Grid && !_slicing->tileGrid)) {
        return Quad::patches();
    }
    if (std::exchange(_slicing->isStale, false)) {
        slice();
    }
    return _slicing->patches;
}

void Image::slice() const {
    _slicing->patches.clear();
    const Axis across{texture()->width(), localBounds().width, std::abs(scaleX())};
    const Axis down{texture()->height(), localBounds().height, std::abs(scaleY())};
    // The bands divide by these lengths and scales. The negated test also catches NaN, and the
    // image then has no slices.
    if (!(across.shownLength() > 0 && down.shownLength() > 0 && across.textureLength > 0 && down.textureLength > 0)) {
        return;
    }
    std::vector<Band> columns;
    std::vector<Band> rows;
    if (const auto& grid = _slicing->scale9Grid) {
        const double endScale = endScaleFor(*grid, across, down, _slicing->cornerScale);
        columns = stretchBands(across, grid->x, grid->right(), endScale);
        rows = stretchBands(down, grid->y, grid->bottom(), endScale);
    } else {
        columns = tileBands(across, _slicing->tileGrid->x, _slicing->tileGrid->width);
        rows = tileBands(down, _slicing->tileGrid->y, _slicing->tileGrid->height);
    }
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            addSlice({column.textureStart, row.textureStart, column.textureLength, row.textureLength},
                     {column.start, row.start, column.length, row.length});
        }
    }
}

void Image::addSlice(const Rectangle& part, const Rectangle& area) const {
    // Smoothing would blend the texture's rim with its neighbours in the atlas and show a seam between tiles.
    const Rectangle inner = texture()->trimmedBounds().inflated(-0.5 / texture()->scale(), -0.5 / texture()->scale());
    // Only tiles are trimmed, to half a pixel inside the rim, or 0.25 units at a texture scale of
    // 2. Nine-part slices continue one another in the texture and stay whole, as does a tile that
    // reaches beyond the trimmed bounds.
    const bool isWholeTile =
        !_slicing->scale9Grid && texture()->trimmedBounds().contains(part) && part.intersects(inner);
    if (std::optional<Patch> patch = Patch::showing(*texture(), isWholeTile ? part.intersection(inner) : part, area)) {
        // The top left corner's alpha serves for the whole slice, so different alphas at the other
        // corners have no effect here.
        patch->tint(color(), getVertexAlpha(TOP_LEFT));
        _slicing->patches.push_back(*patch);
    }
}

} // namespace skyrowan
