#pragma once

#include "engine/display/Sprite.h"
#include "game/ui/views/SubstrateConfig.h"

#include <functional>
#include <string>
#include <vector>

namespace skyrowan {

class DialogView;
class Quad;
class SimpleLight;

/// One pattern of the light garland.
class LightAnimationPhaseConfig : public Record<LightAnimationPhaseConfig> {
public:
    static void describe(Members<LightAnimationPhaseConfig>& members);

    std::string type;
    double duration = 1;
    /// Both in fractions of a loop.
    double snakeLength = 0.5;
    double snakeStep = 0.1;
};

/// How the screen celebrates a win.
class WinLevelSubstrateConfig : public Record<WinLevelSubstrateConfig> {
public:
    static void describe(Members<WinLevelSubstrateConfig>& members);

    /// Without it nothing shows.
    Ref<SubstrateConfig> substrate;
    std::vector<Ref<LightAnimationPhaseConfig>> phases;
    /// The view that glows at the moves counter.
    std::string movesGlow;
};

/// The layer over a won level: it darkens as the moves are spent, while stars, lights and the moves counter shine.
class WinLevelSubstrate : public Sprite {
public:
    static constexpr auto CONFIG_NAME = "FieldFrame";

    void construct();
    void dispose() override;

    /// Those of the dark rectangle, when there is one.
    double width() const override;
    double height() const override;
    void setIsLandscapeOrientation(bool isLandscape);
    /// Gives the moves counter's rectangle on the stage.
    void setGetMoveTFPosition(std::function<Rectangle()> locator);
    void onMovesChange(int moves);
    /// Copies the score panel's lit stars, now and after each change of orientation.
    void showStars();
    void removeStars();

private:
    void updateSubstrate(bool isLandscape);
    void updateStars();
    void updateLights();
    /// The lights layer comes with the first light.
    void addLight(SimpleLight* light);
    void removeLights();
    void updateMovesGlow();

    Ref<WinLevelSubstrateConfig> _config;
    Ref<Quad> _substrate;
    std::vector<Ref<DisplayObject>> _stars;
    bool _starsAllowed = false;
    Ref<Sprite> _lightsLayer;
    Ref<DialogView> _movesGlow;
    int _startMovesValue = 0;
    std::function<Rectangle()> _getMoveTFPosition;
};

} // namespace skyrowan
