#include "engine/particles/ParticleSystem.h"

#include "engine/core/Property.h"
#include "engine/core/Xml.h"
#include "engine/display/Painter.h"
#include "engine/display/PixelRegion.h"
#include "engine/display/console/DebugConsole.h"
#include "engine/host/Host.h"
#include "engine/render/Texture.h"
#include "engine/time/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace skyrowan {
namespace {

/// Keeps the streams of systems made one after the other apart.
constexpr std::uint32_t SEED_STRIDE = 2654435761;

/// How many systems have been made: each seeds its stream by its place among them, so that what it shows follows the
/// effects made before it and not how many other objects were, which a play that nobody sees makes fewer of.
std::uint32_t madeSystems = 0;

std::uint32_t tintOf(const Particle& particle) {
    const auto level = [](double share) { return static_cast<std::uint32_t>(share * 255 + 0.5); };
    return level(particle.red()) << 16 | level(particle.green()) << 8 | level(particle.blue());
}

} // namespace

const Property* ParticleSystem::findProperty(std::string_view name) const {
    static constexpr Property PROPERTIES[] = {
        Property::of<&ParticleSystem::_emitterX>("emitterX"),
        Property::of<&ParticleSystem::_emitterY>("emitterY"),
    };
    return Property::find(PROPERTIES, name, DisplayObject::findProperty(name));
}

void ParticleSystem::construct(const Xml& description, Ref<Texture> texture) {
    if (EmitterConfig::isEmitter(description)) {
        return construct(EmitterConfig::read(description), std::move(texture));
    }
    // A scene places several emitters, and a system is one: it shows nothing, as an effect whose file is missing.
    const std::string warning =
        fmt::format("Particles | <{}> is not one emitter: its effect shows nothing", description.name);
    if (DebugConsole* console = DebugConsole::running()) {
        console->warning(warning);
    }
    Host::trace(warning);
    construct(EmitterConfig{.maxParticles = 0, .duration = 0}, std::move(texture));
}

void ParticleSystem::construct(const EmitterConfig& config, Ref<Texture> texture) {
    _config = config;
    _texture = std::move(texture);
    _random.seed(++madeSystems * SEED_STRIDE);
    setBlendMode(config.blendMode);
}

void ParticleSystem::prefetchPixels() const {
    if (_texture) {
        _texture->prefetch();
    }
}

void ParticleSystem::dispose() {
    stop(true);
    Clock::main().remove(this);
    DisplayObject::dispose();
}

void ParticleSystem::start(double duration) {
    // One that holds no particle stays at rest.
    _emissionLeft = _config.maxParticles <= 0 ? 0 : duration < 0 ? INFINITE : duration;
}

void ParticleSystem::stop(bool clearParticles) {
    _emissionLeft = 0;
    _untilNextParticle = 0;
    if (clearParticles) {
        _particles.clear();
        setRequiresRedraw();
    }
}

void ParticleSystem::advanceTime(double seconds) {
    if (_particles.empty() && !isEmitting()) {
        return;
    }
    for (Particle& particle : _particles) {
        particle.advance(_config, seconds);
    }
    std::erase_if(_particles, [](const Particle& particle) { return !particle.isAlive(); });
    if (isEmitting()) {
        emit(seconds);
    }
    setContentChanged();
    if (_particles.empty() && !isEmitting()) {
        dispatch(Event::COMPLETE);
    }
}

const Object* ParticleSystem::onlyChangesLookOf() const {
    return std::isinf(_emissionLeft) ? this : nullptr;
}

void ParticleSystem::emit(double seconds) {
    const double emitting = std::min(seconds, _emissionLeft);
    const double interval = _config.lifespan.value / std::max(1, _config.maxParticles);
    for (int tries = _config.maxParticles - numParticles(); tries > 0 && _untilNextParticle < emitting; --tries) {
        // A particle that was due early in the step has already flown for the rest of it.
        Particle particle(_config, _emitterX, _emitterY, _random);
        particle.advance(_config, seconds - _untilNextParticle);
        if (particle.isAlive()) {
            _particles.push_back(particle);
        }
        _untilNextParticle += interval;
    }
    _untilNextParticle = std::max(0.0, _untilNextParticle - emitting);
    _emissionLeft -= emitting;
}

void ParticleSystem::render(Painter& painter) {
    const std::uint64_t painting = painter.notedPainting();
    const bool isNoted = painting != 0 && painting != _drawn.painting;
    if (isNoted) {
        _drawn = {painting, takeChangedAsWhole(), {}};
    }
    if (!_texture || _texture->width() <= 0) {
        return;
    }
    const Matrix centring = Matrix::translation(-_texture->width() / 2, -_texture->height() / 2);
    const Painter::Placement toPixels = painter.placement();
    for (const Particle& particle : _particles) {
        const double scale = particle.size() / _texture->width();
        const Matrix placement = Matrix::translation(particle.x(), particle.y()) *
                                 Matrix::rotation(particle.rotation()) * Matrix::scaling(scale, scale) * centring;
        if (isNoted) {
            if (const std::optional<Painter::Landed> landed = toPixels.land(placement, _texture->trimmedBounds())) {
                _drawn.particles.push_back(landed->pixels);
            } else {
                // Behind the eye, a particle covers no quad that can be told.
                _drawn.isWhole = true;
            }
        }
        painter.drawTexture(*_texture, placement, tintOf(particle), particle.alpha(_config.fadeIn));
    }
}

void ParticleSystem::addChangedPixels(std::uint64_t painting, bool isPaintedAgain, const PixelRect& painted,
                                      PixelRegion& region) const {
    const bool isWhole = _drawn.isWhole || (!isPaintedAgain && hasChangedAsWhole());
    if (_drawn.painting != painting || isWhole) {
        region.add(painted);
        return;
    }
    for (const PixelRect& particle : _drawn.particles) {
        region.add(particle);
    }
}

} // namespace skyrowan
