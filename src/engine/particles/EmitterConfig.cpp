/*
 * Turns the XML of a particle emitter into an `EmitterConfig`. `read` refuses a root of another
 * name, then fills one config in three passes: emission, look and motion. The values come through
 * `EmitterElements`, which finds a child by name whatever its case, falls back when the text is
 * empty and throws when a number is not finite. Some fallbacks are defaults that the config
 * already holds and others are values read just before, so the order of the assignments matters.
 */
#include "engine/particles/EmitterConfig.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/core/Xml.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace skyrowan {
namespace {

using Spread = EmitterConfig::Spread;

constexpr double MOST_PARTICLES = 16384;
// In seconds. `ParticleSystem::emit` spaces particles by the mean lifespan divided by their
// number, so a mean of zero would fill all free places at once.
constexpr double SHORTEST_LIFESPAN = 0.01;
constexpr double BLEND_FACTOR_ONE = 1;

// The bytes are taken as unsigned because `std::tolower` is undefined for negative values other
// than EOF.
bool isSameName(std::string_view first, std::string_view second) {
    return std::ranges::equal(first, second,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

/// Reads the values of an emitter file, each with a fallback for when it is left out.
class EmitterElements {
public:
    explicit EmitterElements(const Xml& root) : _root(root) {}

    // The first child of that name decides, even if it lacks the attribute; later ones of the same
    // name are not looked at.
    std::string_view text(std::string_view element, std::string_view attribute = "value") const {
        for (const Xml& child : _root.children) {
            if (isSameName(child.name, element)) {
                return child.attribute(attribute);
            }
        }
        return {};
    }

    // Empty text counts as left out, while text that gives infinity or no number throws.
    double number(std::string_view element, double fallback = 0, std::string_view attribute = "value") const {
        const std::string_view given = text(element, attribute);
        const double value = given.empty() ? fallback : parseNumber(given);
        if (!std::isfinite(value)) {
            throw Error("<{}>: \"{}\" is not a number", element, given);
        }
        return value;
    }

    // The variance sits in a sibling element under the same attribute: `speed` pairs with
    // `speedVariance`. It falls back to 0, whatever the fallback of the value.
    Spread spread(const std::string& element, double fallback = 0, std::string_view attribute = "value") const {
        return {number(element, fallback, attribute), number(element + "Variance", 0, attribute)};
    }

    Spread angle(const std::string& element) const {
        const Spread degrees = spread(element);
        return {toRadians(degrees.value), toRadians(degrees.variance)};
    }

    // Only the values of the fallback are taken over, not its variances.
    EmitterConfig::Color color(const std::string& element, const EmitterConfig::Color& fallback) const {
        return {spread(element, fallback[0].value, "red"), spread(element, fallback[1].value, "green"),
                spread(element, fallback[2].value, "blue"), spread(element, fallback[3].value, "alpha")};
    }

private:
    const Xml& _root;
};

BlendMode readBlendMode(const EmitterElements& elements) {
    const std::string_view name = elements.text("blend");
    if (name.empty()) {
        return elements.number("blendFuncDestination") == BLEND_FACTOR_ONE ? BlendMode::Add : BlendMode::Normal;
    }
    // `Auto` is also the answer for unknown names, so a file that says "auto" itself is refused
    // too.
    if (blendModeNamed(name) == BlendMode::Auto) {
        throw Error("<blend>: \"{}\" is not a blend mode", name);
    }
    return blendModeNamed(name);
}

void readEmission(const EmitterElements& elements, EmitterConfig& config) {
    // Clamped while still a double, before the conversion to an integer: -5 gives 0 and 20000
    // gives 16384.
    config.maxParticles =
        toInt32(std::clamp(elements.number("maxParticles", config.maxParticles), 0.0, MOST_PARTICLES));
    config.duration = elements.number("duration", config.duration);
    config.lifespan = elements.spread("particleLifespan", config.lifespan.value);
    // Only the mean is raised. A large variance can still draw a lifespan of zero or less, and
    // such a particle is never alive.
    config.lifespan.value = std::max(SHORTEST_LIFESPAN, config.lifespan.value);
    config.sourceX = elements.spread("sourcePosition", 0, "x");
    config.sourceY = elements.spread("sourcePosition", 0, "y");
}

void readLook(const EmitterElements& elements, EmitterConfig& config) {
    config.blendMode = readBlendMode(elements);
    config.fadeIn = elements.number("fadeIn");
    config.startSize = elements.spread("startParticleSize", config.startSize.value);
    // Without a final size the particle keeps the mean start size read on the line above; the
    // final colour below follows the start colour likewise.
    config.endSize = elements.spread("finishParticleSize", config.startSize.value);
    config.startRotation = elements.angle("rotationStart");
    config.endRotation = elements.angle("rotationEnd");
    config.startColor = elements.color("startColor", config.startColor);
    config.endColor = elements.color("finishColor", config.startColor);
}

void readMotion(const EmitterElements& elements, EmitterConfig& config) {
    config.kind = elements.number("emitterType") == 1 ? EmitterConfig::Kind::Radial : EmitterConfig::Kind::Gravity;
    config.angle = elements.angle("angle");
    config.speed = elements.spread("speed");
    // Read by hand because the variance elements shorten the name, which `spread` would not find.
    config.radialAcceleration = {elements.number("radialAcceleration"), elements.number("radialAccelVariance")};
    config.tangentialAcceleration = {elements.number("tangentialAcceleration"),
                                     elements.number("tangentialAccelVariance")};
    config.gravityX = elements.number("gravity", 0, "x");
    config.gravityY = elements.number("gravity", 0, "y");
    config.maxRadius = elements.spread("maxRadius");
    config.minRadius = elements.spread("minRadius");
    config.rotatePerSecond = elements.angle("rotatePerSecond");
}

} // namespace

bool EmitterConfig::isEmitter(const Xml& root) {
    return isSameName(root.name, "particleEmitterConfig");
}

EmitterConfig EmitterConfig::read(const Xml& root) {
    if (!isEmitter(root)) {
        throw Error("<{}> is not an emitter", root.name);
    }
    const EmitterElements elements(root);
    EmitterConfig config;
    readEmission(elements, config);
    readLook(elements, config);
    readMotion(elements, config);
    return config;
}

} // namespace skyrowan
