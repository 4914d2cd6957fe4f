#include "engine/time/Transitions.h"

#include "engine/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>

namespace skyrowan {

namespace {

using Curves = std::map<std::string, Easing, std::less<>>;

double quadratic(double ratio) {
    return ratio * ratio;
}

double cubic(double ratio) {
    return ratio * ratio * ratio;
}

double back(double ratio) {
    constexpr double PULL = 1.70158; // Dips a tenth of the way below the start.
    return ratio * ratio * (ratio + PULL * (ratio - 1));
}

double elastic(double ratio) {
    constexpr double PERIOD = 0.3;
    if (ratio == 0) {
        return 0;
    }
    return std::exp2(10 * (ratio - 1)) * std::cos((ratio - 1) * 2 * PI / PERIOD);
}

/// Hops that each last twice as long and rise four times as high as the one before; the last ends at its peak.
double bounce(double ratio) {
    constexpr double WHOLE_TIME = 2.75;
    double time = ratio * WHOLE_TIME;
    double hop = 0.25;
    while (time > hop && hop < 2) {
        time -= hop;
        hop *= 2;
    }
    return time * (hop - time);
}

void addFamilyTo(Curves& curves, std::string_view suffix, const Easing& in) {
    const Easing out = [in](double ratio) { return 1 - in(1 - ratio); };
    const auto halves = [](const Easing& first, const Easing& second) -> Easing {
        return [=](double ratio) { return ratio < 0.5 ? first(2 * ratio) / 2 : second(2 * ratio - 1) / 2 + 0.5; };
    };
    curves[fmt::format("easeIn{}", suffix)] = in;
    curves[fmt::format("easeOut{}", suffix)] = out;
    curves[fmt::format("easeInOut{}", suffix)] = halves(in, out);
    curves[fmt::format("easeOutIn{}", suffix)] = halves(out, in);
}

Curves builtInCurves() {
    Curves curves{{Transitions::LINEAR, Transitions::linear}};
    addFamilyTo(curves, "", cubic);
    addFamilyTo(curves, "Quad", quadratic);
    addFamilyTo(curves, "Cubic", cubic);
    addFamilyTo(curves, "Back", back);
    addFamilyTo(curves, "Elastic", elastic);
    addFamilyTo(curves, "Bounce", bounce);
    return curves;
}

Curves& registry() {
    static Curves curves = builtInCurves();
    return curves;
}

Transitions::Resolver currentResolver = nullptr;

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

/// The curves that names were resolved to: a tween is made with a name thousands of times in a level, and a name
/// that the resolver reads, such as a composite, would be parsed again each time.
std::unordered_map<std::string, Curve, NameHash, std::equal_to<>>& resolved() {
    static std::unordered_map<std::string, Curve, NameHash, std::equal_to<>> curves;
    return curves;
}

/// The last few names that were resolved, each with its curve: a level makes most of its tweens with one name or
/// two ("linear" for every step of every fall), and comparing a short name costs a tenth of hashing it.
struct RecentCurve {
    std::string name;
    Curve curve;
};

constexpr std::size_t RECENT_CURVES = 4;

std::array<RecentCurve, RECENT_CURVES>& recentCurves() {
    static std::array<RecentCurve, RECENT_CURVES> curves;
    return curves;
}

std::size_t nextRecentCurve = 0;

void remember(std::string_view name, const Curve& curve) {
    recentCurves()[nextRecentCurve] = {std::string(name), curve};
    nextRecentCurve = (nextRecentCurve + 1) % RECENT_CURVES;
}

void forgetResolved() {
    resolved().clear();
    recentCurves() = {};
}

} // namespace

Easing Transitions::getTransition(std::string_view name) {
    Easing easing = find(name);
    if (!easing && currentResolver) {
        easing = currentResolver(name);
    }
    return easing ? easing : linear;
}

Easing Transitions::find(std::string_view name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second;
}

Curve Transitions::curve(std::string_view name) {
    for (const RecentCurve& recent : recentCurves()) {
        if (recent.curve && recent.name == name) {
            return recent.curve;
        }
    }
    auto& curves = resolved();
    if (const auto found = curves.find(name); found != curves.end()) {
        remember(name, found->second);
        return found->second;
    }
    Curve curve = std::make_shared<const Easing>(getTransition(name));
    curves.emplace(std::string(name), curve);
    remember(name, curve);
    return curve;
}

std::vector<std::string> Transitions::names() {
    std::vector<std::string> names;
    for (const auto& [name, easing] : registry()) {
        names.push_back(name);
    }
    return names;
}

void Transitions::add(std::string_view name, Easing easing) {
    registry().insert_or_assign(std::string(name), std::move(easing));
    forgetResolved();
}

void Transitions::addFamily(std::string_view suffix, const Easing& easeIn) {
    addFamilyTo(registry(), suffix, easeIn);
    forgetResolved();
}

void Transitions::remove(std::string_view name) {
    if (const auto found = registry().find(name); found != registry().end()) {
        registry().erase(found);
    }
    forgetResolved();
}

void Transitions::setResolver(Resolver resolver) {
    currentResolver = resolver;
    forgetResolved();
}

Easing Transitions::sequence(std::vector<Easing> curves) {
    return [curves = std::move(curves)](double ratio) {
        if (ratio == 1 || curves.empty()) {
            return ratio;
        }
        const int count = static_cast<int>(curves.size());
        const int slice = std::clamp(toInt32(ratio * count), 0, count - 1);
        return (slice + curves[slice](ratio * count - slice)) / count;
    };
}

} // namespace skyrowan
