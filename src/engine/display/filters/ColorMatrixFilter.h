#pragma once

#include "engine/display/filters/Filter.h"

#include <array>
#include <cstdint>

namespace skyrowan {

/// Mixes each pixel's channels by a matrix; every adjustment applies on top of those before it.
class ColorMatrixFilter : public Filter {
public:
    /// Rows for red, green, blue and alpha: four factors, and an offset in 0…255.
    using ColorMatrix = std::array<double, 20>;
    static constexpr ColorMatrix IDENTITY = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    void construct(const ColorMatrix& matrix = IDENTITY) { _matrix = matrix; }

    const ColorMatrix& matrix() const { return _matrix; }
    void setMatrix(const ColorMatrix& matrix) { change(_matrix, matrix); }
    void reset() { setMatrix(IDENTITY); }
    void concat(const ColorMatrix& next);

    // Amounts run from −1 to 1, and 0 changes nothing.
    void adjustBrightness(double amount);
    void adjustContrast(double amount);
    void adjustSaturation(double amount);
    void adjustHue(double amount);
    void invert();
    /// Moves each colour towards `color` at the pixel's own lightness.
    void tint(std::uint32_t color, double amount = 1);

protected:
    Page process(FilterPass& pass, const Page& input) const override;

private:
    ColorMatrix _matrix = IDENTITY;
};

} // namespace skyrowan
