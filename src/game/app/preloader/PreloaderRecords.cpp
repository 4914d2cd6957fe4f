/*
 * Ties the configuration's keys to the members of the splash's records, so that a record can be
 * made straight from a section, as Splash does with "layers" and "particles". The quoted keys must
 * keep the configuration's spelling, even if a member is renamed.
 */
#include "game/app/preloader/PreloaderRecords.h"

#include "game/shell/views/records/UIElementStateProperties.h"

namespace skyrowan {

// The box members start as NaN, not zero, so that a configured 0 remains a real position.
void PreloaderTextProperties::describe(Members<PreloaderTextProperties>& members) {
    members.field("text", &PreloaderTextProperties::text);
    members.field("font", &PreloaderTextProperties::font);
    members.field("size", &PreloaderTextProperties::size);
    members.field("color", &PreloaderTextProperties::color);
    members.field("x", &PreloaderTextProperties::x);
    members.field("y", &PreloaderTextProperties::y);
    members.field("width", &PreloaderTextProperties::width);
    members.field("height", &PreloaderTextProperties::height);
}

void PreloaderButtonProperties::describe(Members<PreloaderButtonProperties>& members) {
    members.field("id", &PreloaderButtonProperties::id);
    members.field("texture", &PreloaderButtonProperties::texture);
    members.field("text", &PreloaderButtonProperties::text);
    members.field("stateAnimationProperties", &PreloaderButtonProperties::stateAnimationProperties);
}

// The move coordinates are a flat list: 0.25, 0.5, 0.75, 0.5 on a stage of 1000 by 600 leads to
// (250, 300), then (750, 300). startParallaxCycleIndex counts single numbers, so it must be even
// to keep x and y paired.
void ParallaxVars::describe(Members<ParallaxVars>& members) {
    members.field("parallaxCoefficients", &ParallaxVars::parallaxCoefficients);
    members.field("tweenDuration", &ParallaxVars::tweenDuration);
    members.field("tweenTransition", &ParallaxVars::tweenTransition);
    members.field("parallaxMoveCoords", &ParallaxVars::parallaxMoveCoords);
    members.field("startParallaxCycleIndex", &ParallaxVars::startParallaxCycleIndex);
}

// Both pexName and textureName are needed; Splash::createParticles makes nothing if either is
// empty.
void PreloaderParticlesConfig::describe(Members<PreloaderParticlesConfig>& members) {
    members.field("pexName", &PreloaderParticlesConfig::pexName);
    members.field("textureName", &PreloaderParticlesConfig::textureName);
    members.field("targetName", &PreloaderParticlesConfig::targetName);
    members.field("targetAreaScale", &PreloaderParticlesConfig::targetAreaScale);
    members.field("count", &PreloaderParticlesConfig::count);
    members.field("durationMin", &PreloaderParticlesConfig::durationMin);
    members.field("durationMax", &PreloaderParticlesConfig::durationMax);
    members.field("delayMin", &PreloaderParticlesConfig::delayMin);
    members.field("delayMax", &PreloaderParticlesConfig::delayMax);
    members.field("layer", &PreloaderParticlesConfig::layer);
}

} // namespace skyrowan
