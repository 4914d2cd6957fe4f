#pragma once

#include "engine/render/BlendMode.h"

#include <array>

namespace skyrowan {

struct Xml;

/// An emitter file as read (docs/skeletons.md); angles are in radians here.
struct EmitterConfig {
    enum class Kind { Gravity, Radial };

    /// A value that differs from particle to particle by up to the variance, either way.
    struct Spread {
        double value = 0;
        double variance = 0;
    };

    /// Red, green, blue and alpha.
    using Color = std::array<Spread, 4>;

    /// Whether the file is an emitter's, and not for instance a scene's, which places several.
    static bool isEmitter(const Xml& root);
    /// Throws an error that names the element at fault.
    static EmitterConfig read(const Xml& root);

    Kind kind = Kind::Gravity;
    int maxParticles = 32;
    double duration = -1;
    double fadeIn = 0;
    BlendMode blendMode = BlendMode::Normal;
    Spread lifespan{1};
    Spread sourceX;
    Spread sourceY;
    Spread angle;
    Spread startSize{32};
    Spread endSize;
    Spread startRotation;
    Spread endRotation;
    Color startColor{{{1}, {1}, {1}, {1}}};
    Color endColor;

    Spread speed;
    Spread radialAcceleration;
    Spread tangentialAcceleration;
    double gravityX = 0;
    double gravityY = 0;

    Spread maxRadius;
    Spread minRadius;
    Spread rotatePerSecond;
};

} // namespace skyrowan
