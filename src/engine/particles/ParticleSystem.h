#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/particles/Particle.h"
#include "engine/time/Animatable.h"

#include <random>
#include <vector>

namespace skyrowan {

class Texture;

/// Emits, moves and draws the particles of one emitter while it is on a clock. It has no size and takes no touches.
/// It sends `Event::COMPLETE` when emitting has ended and the last particle has died.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    const Property* findProperty(std::string_view name) const override;

    /// Throws when the emitter's description is wrong. A description that is not an emitter's, such as a scene's that
    /// places several, gives a system that never emits, and the developers' log tells of it.
    void construct(const Xml& description, Ref<Texture> texture);
    void construct(const EmitterConfig& config, Ref<Texture> texture);
    /// Stops, clears and leaves the main clock.
    void dispose() override;

    /// Emits for the duration that the description gives.
    void start() { start(_config.duration); }
    /// A negative duration has no end. A system that can hold no particle does not emit.
    void start(double duration);
    void stop(bool clearParticles = false);
    bool isEmitting() const { return _emissionLeft > 0; }
    int numParticles() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }

    /// Where new particles appear; those alive stay where they are.
    double emitterX() const { return _emitterX; }
    void setEmitterX(double x) { _emitterX = x; }
    double emitterY() const { return _emitterY; }
    void setEmitterY(double y) { _emitterY = y; }

    /// Changes hold for the particles to come.
    EmitterConfig& config() { return _config; }
    double lifespan() const { return _config.lifespan.value; }
    double startSize() const { return _config.startSize.value; }
    void setStartSize(double size) { _config.startSize.value = size; }
    double endSize() const { return _config.endSize.value; }
    void setEndSize(double size) { _config.endSize.value = size; }
    const Ref<Texture>& texture() const { return _texture; }

    void advanceTime(double seconds) override;
    Ref<Animatable> reference() final { return this; }
    /// While it neither emits nor shows a particle.
    bool isAtRest() const override { return _particles.empty() && !isEmitting(); }
    /// Itself while it emits without end: then it never completes, and steps change only how it looks.
    const Object* onlyChangesLookOf() const override;
    void render(Painter& painter) override;
    void prefetchPixels() const override;
    /// Where the particles were, or are, each on its own: all of them move at each step.
    void addChangedPixels(std::uint64_t painting, bool isPaintedAgain, const PixelRect& painted,
                          PixelRegion& region) const override;

private:
    void emit(double seconds);

    /// Where the particles lay in the target's pixels at the last painting of the screen.
    struct Drawing {
        std::uint64_t painting = 0;
        /// Changed otherwise than by a step, or drawn in a way whose pixels it cannot tell.
        bool isWhole = true;
        std::vector<PixelRect> particles;
    };
    Drawing _drawn;

    EmitterConfig _config;
    Ref<Texture> _texture;
    std::vector<Particle> _particles;
    /// Its own, so that effects take nothing from the game's chance.
    std::minstd_rand _random;
    double _emitterX = 0;
    double _emitterY = 0;
    double _emissionLeft = 0;
    double _untilNextParticle = 0;
};

} // namespace skyrowan
