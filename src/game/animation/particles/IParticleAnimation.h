#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace skyrowan {

/// A particle effect as its users see it.
class IParticleAnimation {
public:
    /// At once, or as soon as it is loaded.
    virtual void play() = 0;
    /// The particles in the air live on.
    virtual void stop() = 0;
    virtual void dispose() = 0;
    virtual bool playing() const = 0;
    /// In seconds; not above 0 when it has no end of its own.
    virtual double duration() const = 0;
    virtual void setOnComplete(Callback<> onComplete) = 0;

protected:
    ~IParticleAnimation() = default;
};

/// One emitter, as its scene sees it.
class IParticleEmitter {
public:
    /// Without a texture's name, the definition's own is taken.
    virtual void init(const std::string& pexName, const std::string& textureName = {}) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void dispose() = 0;
    virtual bool playing() const = 0;
    virtual double duration() const = 0;
    /// Moves the point where new particles appear.
    virtual void moveEmitter(double x, double y) = 0;

protected:
    ~IParticleEmitter() = default;
};

} // namespace skyrowan
