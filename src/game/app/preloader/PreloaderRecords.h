#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

class UIElementStateProperties;

/// The label of a login button; its box is in fractions of the button, and NaN keeps the default.
struct PreloaderTextProperties : Record<PreloaderTextProperties> {
    static void describe(Members<PreloaderTextProperties>& members);

    std::string text;
    std::string font;
    double size = 0;
    unsigned color = 0xffffff;
    double x = NOT_A_NUMBER;
    double y = NOT_A_NUMBER;
    double width = NOT_A_NUMBER;
    double height = NOT_A_NUMBER;
};

/// A login button of the splash.
struct PreloaderButtonProperties : Record<PreloaderButtonProperties> {
    static void describe(Members<PreloaderButtonProperties>& members);

    std::string id;
    std::string texture;
    Ref<PreloaderTextProperties> text;
    std::vector<Ref<UIElementStateProperties>> stateAnimationProperties;
};

/// How the layers of the splash drift against each other.
struct ParallaxVars : Record<ParallaxVars> {
    static void describe(Members<ParallaxVars>& members);

    /// One for each layer.
    std::vector<double> parallaxCoefficients;
    double tweenDuration = 1.5;
    std::string tweenTransition = "linear";
    /// Pairs of x and y, as fractions of the stage.
    std::vector<double> parallaxMoveCoords;
    int startParallaxCycleIndex = 0;
};

/// Sparkles over an element of the splash.
struct PreloaderParticlesConfig : Record<PreloaderParticlesConfig> {
    static void describe(Members<PreloaderParticlesConfig>& members);

    std::string pexName;
    std::string textureName;
    std::string targetName;
    double targetAreaScale = 1;
    int count = 1;
    /// Seconds.
    double durationMin = 0.5;
    double durationMax = 0.5;
    /// Milliseconds.
    double delayMin = 0.5;
    double delayMax = 0.5;
    int layer = 1;
};

} // namespace skyrowan
