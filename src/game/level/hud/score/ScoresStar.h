#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

namespace skyrowan {

class Tween;

/// A star that lights with a sound, a pop and a blink.
class ScoresStar : public Sprite {
public:
    static constexpr double DECREASE_ANIMATION_DURATION = 0.3;
    static constexpr double BLINK_ANIMATION_DURATION = 0.25;
    static constexpr const char* TEXTURE_NAME = "ingameStarComplete";

    /// Without a display object it makes a picture of its own. One that is active shows at once, in silence.
    void construct(DisplayObject* star = nullptr, bool isActive = false);
    void dispose() override;

    /// A star that is lit already only shows again.
    virtual void activate();
    bool isActivated() const { return _isActivated; }
    /// Empty for the default sound.
    const std::string& soundName() const { return _soundName; }
    void setSoundName(std::string name) { _soundName = std::move(name); }

    bool soundEnabled = true;

protected:
    virtual void init() {}
    /// The pop.
    virtual void decreaseStar();
    /// Fades the star in from the alpha, and lets it blink afterwards.
    Tween& fadeIn(double startAlpha);

    Ref<DisplayObject> _star;
    /// What runs for the star, and ends with it.
    Scope _effects;
    bool _isActivated = false;

private:
    Ref<DisplayObject> getImage();
    void playSound() const;
    void blinkStar();

    std::string _soundName;
};

} // namespace skyrowan
