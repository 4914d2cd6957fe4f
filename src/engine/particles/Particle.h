/*
 * Holds the state of one particle: values drawn at its emission, ramps read through the shared
 * progress, and a position that `advance` renews. The config is not kept, so each step has to be
 * given it again.
 */
#pragma once

#include "engine/particles/EmitterConfig.h"

#include <array>
#include <cmath>
#include <random>

namespace skyrowan {

/// One particle, from its emission to the end of its life.
class Particle {
public:
    Particle(const EmitterConfig& config, double emitterX, double emitterY, std::minstd_rand& random);

    void advance(const EmitterConfig& config, double seconds);

    bool isAlive() const { return _age < _lifespan; }
    double x() const { return _x; }
    double y() const { return _y; }
    double size() const { return now(_size); }
    double rotation() const { return now(_rotation); }
    double red() const { return now(_color[0]); }
    double green() const { return now(_color[1]); }
    double blue() const { return now(_color[2]); }
    double alpha(double fadeIn) const;

private:
    /// A quantity that changes evenly over the particle's life.
    struct Ramp {
        double start = 0;
        double end = 0;
    };

    // A size from 32 to 0 is 24 at a progress of 0.25.
    double now(const Ramp& ramp) const { return ramp.start + (ramp.end - ramp.start) * _progress; }
    void fly(const EmitterConfig& config, double seconds);
    void orbit();

    double _lifespan = 0;
    double _age = 0;
    // Age as a share of the lifespan. It is not renewed once the particle is dead, so it stays
    // below 1.
    double _progress = 0;
    // The emitter's place at emission plus the mean source offset, without the variance; it does
    // not follow an emitter that moves later.
    double _originX = 0;
    double _originY = 0;
    double _x = 0;
    double _y = 0;
    double _velocityX = 0;
    double _velocityY = 0;
    double _radialAcceleration = 0;
    double _tangentialAcceleration = 0;
    Ramp _orbitAngle;
    Ramp _orbitRadius;
    Ramp _size;
    Ramp _rotation;
    std::array<Ramp, 4> _color;
};

} // namespace skyrowan
