#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace skyrowan {

/// The shape of the way from one key of a skeleton's track to the next.
class KeyCurve {
public:
    /// Reads the name of an ease or the four numbers of a cubic Bézier; nothing when the text is neither.
    static std::optional<KeyCurve> parse(std::string_view text);

    /// How much of the change has happened after this share of the time.
    double at(double progress) const;
    /// The least and the most that `at` gives for a share between 0 and 1, or a little beyond them: the eases that
    /// overshoot leave the way between the keys.
    std::pair<double, double> reach() const;

private:
    using Shape = double (*)(double);

    static double smooth(double t);
    double bezierAt(double progress) const;

    Shape _shape = &smooth; // null for a Bézier
    std::array<double, 4> _controls{};
};

/// The finite number that the whole text spells, if it does.
std::optional<double> parseKeyNumber(std::string_view text);

} // namespace skyrowan
