/*
 * Registers extra easing curves and turns a composite name into one curve. A name is split at "+",
 * each part is resolved by name or as four Bezier numbers, and the curves found are put in
 * sequence. Registration also installs this parser as the resolver of transition names.
 */
#include "foundation/easing/TransitionsExtender.h"

#include "engine/core/Numbers.h"
#include "foundation/easing/BezierCubic.h"
#include "foundation/utils/StringUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace skyrowan {

namespace {

double shaky(double ratio) {
    if (ratio == 0 || ratio == 1) {
        return ratio;
    }
    // The swing is widest in the middle, where strength is 10 and the amplitude 1.5, and shrinks
    // to about 0.14 near the ends. The sine is not 0 at a ratio of 1, hence the exact return
    // above.
    const double strength = 0.5 / (std::abs(0.5 - ratio) + 0.05);
    return ratio + 0.15 * strength * std::sin(25 * ratio);
}

Easing parseCubicBezier(std::string_view definition) {
    const auto pieces = StringUtils::split(definition, ",");
    std::array<double, 4> numbers{};
    // Too few pieces drop the part, whereas a piece that is no number keeps its place as a
    // straight line. Pieces after the fourth are ignored.
    if (pieces.size() < numbers.size()) {
        return nullptr;
    }
    std::transform(pieces.begin(), pieces.begin() + numbers.size(), numbers.begin(), parseNumber);
    if (std::ranges::any_of(numbers, [](double number) { return std::isnan(number); })) {
        return Transitions::linear;
    }
    return BezierCubic::bezier(numbers[0], numbers[1], numbers[2], numbers[3]);
}

Easing resolvePart(std::string_view part) {
    return part.find(',') == std::string_view::npos ? Transitions::find(part) : parseCubicBezier(part);
}

} // namespace

void TransitionsExtender::registerDefaults() {
    Transitions::addFamily("Quart", [](double ratio) { return std::pow(ratio, 4); });
    Transitions::addFamily("Quint", [](double ratio) { return std::pow(ratio, 5); });
    Transitions::addFamily("Circ", [](double ratio) { return 1 - std::sqrt(1 - ratio * ratio); });
    Transitions::addFamily("Sine", [](double ratio) { return 1 - std::sin((1 - ratio) * PI / 2); });
    Transitions::addFamily("Expo", [](double ratio) { return std::exp2(10 * (ratio - 1)); });
    Transitions::add(EASE_SHAKY, shaky);
    Transitions::setResolver(getTransition);
}

Easing TransitionsExtender::getTransition(std::string_view name) {
    std::vector<Easing> curves;
    const auto parts = StringUtils::split(StringUtils::trim(name), "+");
    for (const auto& part : parts) {
        if (Easing curve = resolvePart(part)) {
            curves.push_back(std::move(curve));
        }
    }
    if (curves.empty()) {
        return Transitions::linear;
    }
    // This counts the parts and not the curves found, so a lone curve left over from several parts
    // still goes through sequence.
    return parts.size() == 1 ? curves.front() : Transitions::sequence(std::move(curves));
}

} // namespace skyrowan
