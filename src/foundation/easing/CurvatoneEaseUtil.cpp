/*
 * Builds easing functions from configured quadratic segments and caches them by name. A lookup
 * first checks that the settings still equal those the cache was built from, then tries the cache,
 * and only then builds the curve.
 */
#include "foundation/easing/CurvatoneEaseUtil.h"

#include "foundation/config/Config.h"

#include <algorithm>
#include <map>

namespace skyrowan {

namespace {

struct Segment {
    double start;
    double control;
    double end;

    double at(double t) const { return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end; }
};

/// Empty for no segments.
Easing buildEase(const Value& segments) {
    std::vector<Segment> curve;
    for (const Value& segment : segments.items()) {
        curve.push_back({segment["s"].toNumber(), segment["cp"].toNumber(), segment["e"].toNumber()});
    }
    if (curve.empty()) {
        return nullptr;
    }
    return [curve = std::move(curve)](double ratio) {
        const int count = static_cast<int>(curve.size());
        // The ratio picks a segment and the remainder is the position within it: with four
        // segments, 0.6 gives 2.4, so segment 2 at 0.4. The clamp keeps a ratio of 1 in the last
        // segment, at its end.
        const int slice = std::clamp(toInt32(ratio * count), 0, count - 1);
        return curve[slice].at(ratio * count - slice);
    };
}

} // namespace

Easing CurvatoneEaseUtil::getConfiguredEase(std::string_view name) {
    // Kept with the settings that they were built from: settings read anew, as by another game of the process, build
    // them anew.
    static Value builtFrom;
    static std::map<std::string, Easing, std::less<>> eases;
    const Value settings = Config::getAnimationConfig("CurvatoneEase");
    if (eases.empty() || !(settings == builtFrom)) {
        builtFrom = settings;
        // The default is put back at each refill, so the fallback below finds it. Names without
        // segments are not cached.
        eases = {{std::string(DEFAULT_EASE), Transitions::linear}};
    }
    if (const auto found = eases.find(name); found != eases.end()) {
        return found->second;
    }
    const Easing ease = name.empty() ? nullptr : buildEase(settings[name]);
    if (!ease) {
        return eases.at(DEFAULT_EASE);
    }
    eases.emplace(name, ease);
    return ease;
}

} // namespace skyrowan
