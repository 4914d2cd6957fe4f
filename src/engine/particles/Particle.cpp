/*
 * Draws a particle's random values once, at its emission, and then moves it step by step. A radial
 * particle follows ramps of angle and radius that are fixed from the start, while the other kind
 * gathers velocity from gravity and from accelerations around its origin.
 */
#include "engine/particles/Particle.h"

#include <algorithm>

namespace skyrowan {

Particle::Particle(const EmitterConfig& config, double emitterX, double emitterY, std::minstd_rand& random)
    : _originX(emitterX + config.sourceX.value), _originY(emitterY + config.sourceY.value) {
    // The generator yields 1 up to its maximum, so the factor runs from just above -1 to 1: value
    // 10 with variance 2 gives about 8 to 12. Each call takes one number, so reordering the draws
    // changes what a given seed shows.
    const auto draw = [&random](const EmitterConfig::Spread& spread) {
        return spread.value + spread.variance * (2.0 * random() / std::minstd_rand::max() - 1);
    };
    _lifespan = draw(config.lifespan);
    _x = emitterX + draw(config.sourceX);
    _y = emitterY + draw(config.sourceY);
    _size = {std::max(0.0, draw(config.startSize)), std::max(0.0, draw(config.endSize))};
    _rotation = {draw(config.startRotation), draw(config.endRotation)};
    for (size_t i = 0; i < _color.size(); ++i) {
        _color[i] = {std::clamp(draw(config.startColor[i]), 0.0, 1.0), std::clamp(draw(config.endColor[i]), 0.0, 1.0)};
    }

    const double angle = draw(config.angle);
    if (config.kind == EmitterConfig::Kind::Radial) {
        // The lifespan must be drawn before this: 1 radian per second over 2 seconds ends 2
        // radians further on.
        _orbitAngle = {angle, angle + draw(config.rotatePerSecond) * _lifespan};
        _orbitRadius = {draw(config.maxRadius), draw(config.minRadius)};
        orbit();
        return;
    }
    const double speed = draw(config.speed);
    _velocityX = speed * std::cos(angle);
    _velocityY = speed * std::sin(angle);
    _radialAcceleration = draw(config.radialAcceleration);
    _tangentialAcceleration = draw(config.tangentialAcceleration);
}

void Particle::advance(const EmitterConfig& config, double seconds) {
    _age += seconds;
    // Leaving here also keeps a lifespan of zero from being divided by.
    if (!isAlive()) {
        return;
    }
    _progress = _age / _lifespan;
    if (config.kind == EmitterConfig::Kind::Radial) {
        orbit();
    } else {
        fly(config, seconds);
    }
}

double Particle::alpha(double fadeIn) const {
    // `fadeIn` is a share of the life: at 0.2, a progress of 0.05 gives a quarter of the alpha. At
    // 0 the division is never reached.
    return now(_color[3]) * (_progress < fadeIn ? _progress / fadeIn : 1);
}

void Particle::fly(const EmitterConfig& config, double seconds) {
    constexpr double NEAREST = 0.01;
    const double offsetX = _x - _originX;
    const double offsetY = _y - _originY;
    // The floor avoids dividing by zero; exactly at the origin both directions are 0 and only
    // gravity acts.
    const double distance = std::max(NEAREST, std::sqrt(offsetX * offsetX + offsetY * offsetY));
    const double outX = offsetX / distance;
    const double outY = offsetY / distance;
    _velocityX += (config.gravityX + outX * _radialAcceleration - outY * _tangentialAcceleration) * seconds;
    _velocityY += (config.gravityY + outY * _radialAcceleration + outX * _tangentialAcceleration) * seconds;
    _x += _velocityX * seconds;
    _y += _velocityY * seconds;
}

void Particle::orbit() {
    _x = _originX + std::cos(now(_orbitAngle)) * now(_orbitRadius);
    _y = _originY + std::sin(now(_orbitAngle)) * now(_orbitRadius);
}

} // namespace skyrowan
