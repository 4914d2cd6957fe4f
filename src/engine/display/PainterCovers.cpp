#include "engine/display/Painter.h"

#include "engine/core/Numbers.h"
#include "engine/display/PixelRegion.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// True when two rectangles meet along the whole of an edge, so that together they make one.
bool continues(const PixelRect& a, const PixelRect& b) {
    const bool sideBySide = a.y == b.y && a.height == b.height && (a.x + a.width == b.x || b.x + b.width == a.x);
    const bool aboveOneAnother = a.x == b.x && a.width == b.width && (a.y + a.height == b.y || b.y + b.height == a.y);
    return sideBySide || aboveOneAnother;
}

} // namespace

bool Painter::isHidden(const QuadBatch::Area& area) const {
    // Every pixel that the quad's box reaches into, whatever the rounding; a box that is no number reaches everywhere.
    const auto within = [](float from, float to, int clipFrom, int clipTo) {
        const bool isNumber = from <= to;
        return std::pair{isNumber ? std::max<double>(clipFrom, std::floor(from)) : clipFrom,
                         isNumber ? std::min<double>(clipTo, std::ceil(to)) : clipTo};
    };
    const auto [left, right] = within(area.left, area.right, _clip.x, _clip.x + _clip.width);
    const auto [top, bottom] = within(area.top, area.bottom, _clip.y, _clip.y + _clip.height);
    if (right <= left || bottom <= top) {
        return false;
    }
    return isHiddenBy(*_hiding, _drawnUpTo,
                      {toInt32(left), toInt32(top), toInt32(right - left), toInt32(bottom - top)});
}

bool Painter::isHiddenBy(std::span<const OpaqueCover> covers, std::uint64_t after, const PixelRect& pixels) {
    // What the covers leave of the pixels, in a few rectangles: the slices of a panel hide them together.
    constexpr std::size_t MOST_LEFT = 16;
    // Taken in turn as what is shown and what is still shown after a cover; every quad of a frame asks, past every
    // cover of the painting, so neither is cleared nor copied whole.
    std::array<PixelRect, MOST_LEFT> lists[2];
    std::size_t shownList = 0;
    lists[shownList][0] = pixels;
    std::size_t count = 1;
    for (const OpaqueCover& cover : covers) {
        // What is left lies within the pixels, so a cover beside them leaves it as it is.
        if (cover.order <= after || isEmpty(intersection(pixels, cover.pixels))) {
            continue;
        }
        const std::array<PixelRect, MOST_LEFT>& shown = lists[shownList];
        std::array<PixelRect, MOST_LEFT>& still = lists[1 - shownList];
        std::size_t stillCount = 0;
        for (std::size_t index = 0; index < count; ++index) {
            const PixelRect& part = shown[index];
            const PixelRect hidden = intersection(part, cover.pixels);
            if (isEmpty(hidden)) {
                if (stillCount == MOST_LEFT) {
                    return false;
                }
                still[stillCount++] = part;
                continue;
            }
            // Above, below, left and right of the hidden pixels.
            const PixelRect pieces[] = {
                {part.x, part.y, part.width, hidden.y - part.y},
                {part.x, hidden.y + hidden.height, part.width, part.y + part.height - hidden.y - hidden.height},
                {part.x, hidden.y, hidden.x - part.x, hidden.height},
                {hidden.x + hidden.width, hidden.y, part.x + part.width - hidden.x - hidden.width, hidden.height},
            };
            for (const PixelRect& piece : pieces) {
                if (!isEmpty(piece)) {
                    if (stillCount == MOST_LEFT) {
                        return false;
                    }
                    still[stillCount++] = piece;
                }
            }
        }
        shownList = 1 - shownList;
        count = stillCount;
        if (count == 0) {
            return true;
        }
    }
    return false;
}

/// Only the pixels whose centres lie inside, whatever the rounding of the corners.
void Painter::noteCovers(std::span<const Rectangle> pieces) {
    if (!_covers || pieces.empty()) {
        return;
    }
    _pieceCoverPixels.clear();
    for (const Rectangle& cover : pieces) {
        if (!std::isfinite(cover.right() + cover.bottom())) {
            continue;
        }
        // A pixel whose centre lies on an edge may be painted by the picture beside it, or by none.
        const double left = std::floor(cover.x - 0.5) + 1;
        const double top = std::floor(cover.y - 0.5) + 1;
        const double right = std::ceil(cover.right() - 0.5);
        const double bottom = std::ceil(cover.bottom() - 0.5);
        if (right - left <= 0 || bottom - top <= 0) {
            continue;
        }
        const PixelRect pixels =
            intersection({toInt32(left), toInt32(top), toInt32(right - left), toInt32(bottom - top)}, _coverClip);
        if (!isEmpty(pixels)) {
            _pieceCoverPixels.push_back(pixels);
        }
    }
    // The slices of a panel or a card meet edge to edge: joined, they hide what lies under them as one cover, which a
    // part over the panel's edge is then painted around.
    for (bool hasJoined = true; hasJoined;) {
        hasJoined = false;
        for (std::size_t first = 0; first < _pieceCoverPixels.size(); ++first) {
            for (std::size_t second = first + 1; second < _pieceCoverPixels.size(); ++second) {
                if (continues(_pieceCoverPixels[first], _pieceCoverPixels[second])) {
                    _pieceCoverPixels[first] = united(_pieceCoverPixels[first], _pieceCoverPixels[second]);
                    _pieceCoverPixels.erase(_pieceCoverPixels.begin() + static_cast<std::ptrdiff_t>(second));
                    hasJoined = true;
                    --second;
                }
            }
        }
    }
    for (const PixelRect& pixels : _pieceCoverPixels) {
        if (static_cast<std::int64_t>(pixels.width) * pixels.height >= LEAST_COVER) {
            _covers->push_back({pixels, _order});
        }
    }
}

} // namespace skyrowan
