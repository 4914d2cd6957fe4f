#include "engine/display/KeptPainting.h"

#include "engine/core/Numbers.h"
#include "engine/display/DisplayObject.h"
#include "engine/render/TexturePage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace skyrowan {

void PaintedCover::add(double x, double y) {
    // A corner behind the eye, or one that is not a number, could be anywhere.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        constexpr double ANYWHERE = std::numeric_limits<double>::infinity();
        left = top = -ANYWHERE;
        right = bottom = ANYWHERE;
        isEmpty = false;
        return;
    }
    left = isEmpty ? x : std::min(left, x);
    top = isEmpty ? y : std::min(top, y);
    right = isEmpty ? x : std::max(right, x);
    bottom = isEmpty ? y : std::max(bottom, y);
    isEmpty = false;
}

void PaintedCover::addQuad(const std::array<Point, 4>& corners) {
    if (shapes == 0) {
        quad = {corners[0], corners[1], corners[3], corners[2]};
    }
    ++shapes;
    for (const Point& corner : corners) {
        add(corner.x, corner.y);
    }
}

void PaintedCover::add(const PaintedCover& other) {
    if (other.isEmpty) {
        return;
    }
    if (shapes == 0 && isEmpty) {
        quad = other.quad;
    }
    // A box told by its corners alone counts as more than one quad.
    shapes += other.shapes > 0 ? other.shapes : 2;
    add(other.left, other.top);
    add(other.right, other.bottom);
}

std::optional<std::array<Point, 4>> PaintedCover::onlyQuad() const {
    return shapes == 1 && !isEmpty ? std::optional(quad) : std::nullopt;
}

/// Every pixel that a vertex's edge may touch, one more on each side for smoothing.
PixelRect PaintedCover::pixels() const {
    if (isEmpty) {
        return {};
    }
    constexpr double LIMIT = 1 << 24;
    // Within the limit a number's floor and ceiling are its truncation, one less or more where that moved it; NaN
    // gives 0, as `toInt32` gives it. Every object painted asks this, so the library's rounding is not called.
    const auto floorOf = [](double number) {
        const int truncated = std::isnan(number) ? 0 : static_cast<int>(number);
        return truncated - (truncated > number ? 1 : 0);
    };
    const auto ceilingOf = [](double number) {
        const int truncated = std::isnan(number) ? 0 : static_cast<int>(number);
        return truncated + (truncated < number ? 1 : 0);
    };
    const int x0 = floorOf(std::clamp(left, -LIMIT, LIMIT)) - 1;
    const int y0 = floorOf(std::clamp(top, -LIMIT, LIMIT)) - 1;
    const int x1 = ceilingOf(std::clamp(right, -LIMIT, LIMIT)) + 1;
    const int y1 = ceilingOf(std::clamp(bottom, -LIMIT, LIMIT)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

void KeptPainting::clear() {
    runs.clear();
    quads.clear();
    notes.clear();
    covers.clear();
    placed.clear();
    isPlaced = false;
    box = {};
    recordedIn = 0;
    replayedIn = 0;
    isValid = false;
}

PaintedCover KeptPainting::projected(const PaintedCover& area) const {
    if (area.isEmpty) {
        return area;
    }
    PaintedCover cover;
    for (const auto& [x, y] : {std::pair{area.left, area.top}, std::pair{area.right, area.top},
                               std::pair{area.right, area.bottom}, std::pair{area.left, area.bottom}}) {
        if (!plane) {
            cover.add(x + dx, y + dy);
            continue;
        }
        const Point3D point = plane->apply({x + dx, y + dy, 0});
        const double w = camera.shrinkageAt(point.z);
        const double shown = w > 0 ? w : 0;
        cover.add((point.x + camera.center.x * (w - 1)) / shown, (point.y + camera.center.y * (w - 1)) / shown);
    }
    return cover;
}

bool KeptPainting::isPlacedAs(double movedX, double movedY, const Matrix3D* onto, const Camera& seenBy) const {
    return isPlaced && placed.size() == quads.size() && movedX == dx && movedY == dy && seenBy == camera &&
           (onto ? plane && *plane == *onto : !plane);
}

std::optional<PixelRect> KeptPainting::pixelsOf(const DisplayObject& object) const {
    for (const Note& note : notes) {
        if (note.object.get() == &object) {
            return projected(note.box).pixels();
        }
    }
    return std::nullopt;
}

std::uint32_t KeptPainting::runFor(const DrawState& state, const std::shared_ptr<TexturePage>& page, bool needsPage) {
    DrawState kept = state;
    kept.texture = nullptr;
    kept.clip = {};
    // The last is the usual one, and a marker's pieces come from a few pages.
    for (std::size_t index = runs.size(); index-- > 0;) {
        const Run& run = runs[index];
        if (run.state == kept && run.page == page && run.needsPage == needsPage) {
            return static_cast<std::uint32_t>(index);
        }
    }
    runs.push_back({kept, page, needsPage});
    return static_cast<std::uint32_t>(runs.size() - 1);
}

} // namespace skyrowan
