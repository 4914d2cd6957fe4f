/*
 * Builds colour adjustments as 4 by 5 matrices and folds each into the one matrix that the filter
 * holds. The adjusting methods make their matrix with mixing or linear and pass it to concat,
 * which stores the product through setMatrix, so a changed matrix drops the kept pictures. However
 * many adjustments are stacked, process draws only once.
 */
#include "engine/display/filters/ColorMatrixFilter.h"

#include "engine/core/Numbers.h"
#include "engine/display/filters/FilterPass.h"

#include <cmath>

namespace skyrowan {
namespace {

using ColorMatrix = ColorMatrixFilter::ColorMatrix;

constexpr std::size_t COLUMNS = 5;
constexpr std::size_t OFFSET = 4;
constexpr double FULL = 255;
/// How much red, green and blue add to a colour's lightness.
constexpr double LUMA[] = {0.299, 0.587, 0.114};

/// A matrix that leaves alpha alone; `factor` gives the share of one input channel in one output channel.
template <class Factor>
ColorMatrix mixing(Factor factor, double offset = 0) {
    ColorMatrix matrix = ColorMatrixFilter::IDENTITY;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            matrix[row * COLUMNS + column] = factor(row, column);
        }
        matrix[row * COLUMNS + OFFSET] = offset;
    }
    return matrix;
}

ColorMatrix linear(double gain, double offset) {
    return mixing([gain](std::size_t row, std::size_t column) { return row == column ? gain : 0; }, offset);
}

} // namespace

// The product is next times the held matrix, so the older adjustments act on a pixel first and
// their offsets pass through next's factors. Brightness 0.2 and then invert gives 255 − (v + 51) =
// 204 − v.
void ColorMatrixFilter::concat(const ColorMatrix& next) {
    ColorMatrix product{};
    for (std::size_t row = 0; row < product.size(); row += COLUMNS) {
        for (std::size_t column = 0; column < COLUMNS; ++column) {
            for (std::size_t channel = 0; channel < OFFSET; ++channel) {
                product[row + column] += next[row + channel] * _matrix[channel * COLUMNS + column];
            }
        }
        product[row + OFFSET] += next[row + OFFSET];
    }
    setMatrix(product);
}

void ColorMatrixFilter::adjustBrightness(double amount) {
    concat(linear(1, amount * FULL));
}

void ColorMatrixFilter::adjustContrast(double amount) {
    // The offset keeps middle grey in place: at 0.5, 127.5 × 1.5 − 63.75 is 127.5 again.
    concat(linear(1 + amount, -amount * FULL / 2));
}

void ColorMatrixFilter::invert() {
    concat(linear(-1, FULL));
}

void ColorMatrixFilter::adjustSaturation(double amount) {
    concat(mixing([amount](std::size_t row, std::size_t column) {
        // Each row sums to 1, so greys stay as they are; at −1 every row is LUMA itself, which
        // leaves only grey.
        return (row == column ? 1 + amount : 0) - amount * LUMA[column];
    }));
}

/// Turns each colour about the axis of the greys.
void ColorMatrixFilter::adjustHue(double amount) {
    concat(mixing([amount](std::size_t row, std::size_t column) {
        const double apart = static_cast<double>(row) - static_cast<double>(column);
        // An amount of 1 is half a turn. At 2/3 the cosine is 1 where row is column + 1, so red
        // moves wholly into green.
        return (1 + 2 * std::cos(amount * PI - apart * 2 * PI / 3)) / 3;
    }));
}

void ColorMatrixFilter::tint(std::uint32_t color, double amount) {
    concat(mixing([color, amount](std::size_t row, std::size_t column) {
        const double channel = (color >> (16 - 8 * row) & 0xff) / FULL;
        return (row == column ? 1 - amount : 0) + amount * channel * LUMA[column];
    }));
}

Filter::Page ColorMatrixFilter::process(FilterPass& pass, const Page& input) const {
    Shading shading{Shading::Kind::ColorMatrix};
    for (std::size_t i = 0; i < _matrix.size(); ++i) {
        // Only the offsets are scaled, from 0…255 to 0…1; the factors have no unit.
        shading.values[i] = static_cast<float>(i % COLUMNS == OFFSET ? _matrix[i] / FULL : _matrix[i]);
    }
    return pass.shaded(input, shading);
}

} // namespace skyrowan
