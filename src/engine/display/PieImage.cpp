#include "engine/display/PieImage.h"

#include "engine/core/Numbers.h"
#include "engine/core/Property.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

constexpr int OCTANTS = 8;

/// Where a hand that has made a share of its round meets the rim of the unit square.
Point rimAt(double share) {
    const Point direction{std::sin(share * 2 * PI), -std::cos(share * 2 * PI)};
    return Point{0.5, 0.5} + direction * (0.5 / std::max(std::abs(direction.x), std::abs(direction.y)));
}

/// The place and the texel at a point of the unit square, between the corners of an upright patch.
Patch::Corner cornerWithin(const Patch& whole, Point unit) {
    const auto& [origin, right, below, opposite] = whole.corners;
    const auto between = [&](float Patch::Corner::*member) {
        const float start = origin.*member;
        return static_cast<float>(start + (right.*member - start) * unit.x + (below.*member - start) * unit.y);
    };
    using Corner = Patch::Corner;
    return {between(&Corner::x), between(&Corner::y), between(&Corner::u),
            between(&Corner::v), origin.color,        origin.alpha};
}

} // namespace

const Property* PieImage::findProperty(std::string_view name) const {
    static constexpr Property PROPERTIES[] = {Property::of<&PieImage::ratio, &PieImage::setRatio>("ratio")};
    return Property::find(PROPERTIES, name, Quad::findProperty(name));
}

void PieImage::construct(Ref<Texture> texture) {
    Quad::construct(texture->width(), texture->height());
    setTexture(std::move(texture));
}

void PieImage::setRatio(double ratio) {
    const double limited = ratio > 0 ? std::min(ratio, 1.0) : 0;
    if (std::exchange(_ratio, limited) != limited) {
        setRequiresRedraw();
    }
}

std::span<const Patch> PieImage::patches() const {
    _sectors.clear();
    for (const Patch& whole : Quad::patches()) {
        for (double start = 0; start < _ratio; start += 1.0 / OCTANTS) {
            const Patch::Corner end = cornerWithin(whole, rimAt(std::min(start + 1.0 / OCTANTS, _ratio)));
            _sectors.push_back({{cornerWithin(whole, {0.5, 0.5}), cornerWithin(whole, rimAt(start)), end, end}});
        }
    }
    return _sectors;
}

} // namespace skyrowan
