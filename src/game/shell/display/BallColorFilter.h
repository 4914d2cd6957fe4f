#pragma once

#include "engine/display/filters/ColorMatrixFilter.h"

namespace skyrowan {

/// A colour filter whose "brightness" can be tweened; 0 leaves the picture unchanged.
class BallColorFilter : public ColorMatrixFilter {
public:
    const Property* findProperty(std::string_view name) const override;

    double brightness() const { return _brightness; }
    /// Replaces the whole matrix.
    void setBrightness(double brightness);

private:
    double _brightness = 0;
};

} // namespace skyrowan
