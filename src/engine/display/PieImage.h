#pragma once

#include "engine/display/Quad.h"

#include <vector>

namespace skyrowan {

/// Shows a sector of a texture, clockwise from twelve o'clock.
class PieImage : public Quad {
public:
    const Property* findProperty(std::string_view name) const override;

    void construct(Ref<Texture> texture);

    /// From 0 (nothing) to 1 (the whole picture, as at first).
    double ratio() const { return _ratio; }
    void setRatio(double ratio);

    std::span<const Patch> patches() const override;

private:
    double _ratio = 1;
    mutable std::vector<Patch> _sectors;
};

} // namespace skyrowan
