#pragma once

namespace skyrowan {

/// The names of particle effects that several screens share.
struct ParticlesConfig {
    static constexpr const char* SMOKE_FROM_HOUSE = "smokeFromHouse";
    static constexpr const char* SPARK = "particleOfSpark";
    static constexpr const char* LEVEL_WIN_PEX = "youWinAnimations";
    static constexpr const char* SPLASH_TEXT_ANIMATION_PEX = "youWinAnimations";
    static constexpr const char* FIREWORKS_PEX = "youWinFireWorks";
    static constexpr const char* BALL_WRAPPER_PEX = "ballWrappedAnimation";
};

} // namespace skyrowan
