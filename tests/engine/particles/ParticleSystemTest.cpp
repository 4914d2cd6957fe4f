/*
 * Steps particle systems built from short XML configs and checks how many particles live, where
 * they stand, how large they are and when the system completes. `started` parses and starts a
 * system and `run` moves it on by sixtieths of a second; only the drawing test leaves the stepping
 * to the main clock of a rendering harness.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Error.h"
#include "engine/core/Xml.h"
#include "engine/render/Texture.h"
#include "engine/time/Clock.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

Ref<ParticleSystem> started(const std::string& elements) {
    const auto system = make<ParticleSystem>(
        Xml::parse("<particleEmitterConfig>" + elements + "</particleEmitterConfig>"), Texture::fromColor(8, 8));
    system->start();
    return system;
}

void run(ParticleSystem& system, int steps) {
    for (int i = 0; i < steps; ++i) {
        system.advanceTime(1.0 / 60);
    }
}

TEST(ParticleSystem, EmitsAtItsRateForItsDurationAndCompletesOnce) {
    const auto system = started(R"(<maxParticles value="100"/><duration value="0.5"/>)");
    int completions = 0;
    system->addEventListener(Event::COMPLETE, callback([&] { ++completions; }));
    EXPECT_FALSE(system->isAtRest());
    run(*system, 45);
    // Emission stops after 30 of the 45 steps, so half a second yields about 50 particles, and
    // none of them has died yet.
    EXPECT_NEAR(system->numParticles(), 50, 1);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_EQ(completions, 0);
    // Done emitting, it still moves the particles that live.
    EXPECT_FALSE(system->isAtRest());
    run(*system, 90);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(system->isAtRest());
}

TEST(ParticleSystem, ParticlesFallAndStayBehindWhenTheEmitterMoves) {
    const auto system = started(R"(<speed value="100"/><gravity y="400"/><finishParticleSize value="0"/>)");
    // The first particle must be born before the emitter jumps, or it would start at 1000 as well.
    run(*system, 1);
    system->setEmitterX(1000);
    run(*system, 29);
    const Particle& first = system->particles().front();
    // After half a second x is 100 · 0.5 = 50 and the fall is 400 · 0.5² / 2 = 50; the wider
    // tolerance leaves room for a fall summed step by step.
    EXPECT_NEAR(first.x(), 50, 0.01);
    EXPECT_NEAR(first.y(), 50, 2);
    EXPECT_NEAR(first.size(), 16, 0.01);
    EXPECT_GT(system->particles().back().x(), 1000);
}

TEST(ParticleSystem, RadialParticlesSpiralInwards) {
    const auto system = started(R"(<emitterType value="1"/><maxRadius value="80"/><rotatePerSecond value="180"/>)");
    run(*system, 30);
    // In half a second the radius shrinks from 80 to 40 while 180 degrees a second turn the
    // particle by 90, which puts it on the y axis.
    EXPECT_NEAR(system->particles().front().x(), 0, 0.01);
    EXPECT_NEAR(system->particles().front().y(), 40, 0.01);
}

TEST(ParticleSystem, RefusesGarbageAndBoundsAbsurdValues) {
    EXPECT_THROW(started(R"(<speed value="fast"/>)"), Error);
    EXPECT_THROW(EmitterConfig::read(Xml::parse("<font/>")), Error);
    const auto system = started(R"(<maxParticles value="1e18"/><particleLifeSpan value="0"/>)");
    system->advanceTime(1e9);
    EXPECT_LE(system->numParticles(), 16384);
}

TEST(ParticleSystem, DrawsTintedAtItsSizeUntilDisposed) {
    Harness game({.render = true});
    const auto system = started(R"(<startParticleSize value="40"/><startColor red="0" blue="0"/>)");
    system->moveTo(100, 100);
    game.root().addChild(system);
    Clock::main().add(system);
    game.step();
    // A 40 wide square about (100, 100) ends at 120: x = 117 lies inside it and 123 outside.
    EXPECT_EQ(game.picture().argbAt(117, 83), 0xff00ff00);
    EXPECT_NE(game.picture().argbAt(123, 100), 0xff00ff00);
    system->dispose();
    EXPECT_FALSE(Clock::main().contains(system));
    EXPECT_NE(game.picture().argbAt(100, 100), 0xff00ff00);
}

} // namespace
} // namespace skyrowan
