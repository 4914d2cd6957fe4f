#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

#include <map>

namespace skyrowan {

class Image;
class PreloaderParticles;
class TextField;
class TouchEvent;
class TweenPackage;
struct ParallaxVars;

/// What the player sees while the game loads: layers of pictures, the progress, and login buttons when asked for.
class Splash : public Sprite {
public:
    /// The background, and the frame for aligned elements, are `overscan` times the screen.
    void construct(double overscan);
    void dispose() override;

    /// Once the preloader's assets are there.
    void build();
    void fitToStage();
    /// The shipped splash stands still: start-up calls neither of these.
    void startParallax();
    void createParticles();

    /// Takes a fraction.
    void setProgress(double progress);
    /// Takes the place of the progress, until that changes.
    void showMessage(const Value& message);
    /// Says whether there was a text to show it in.
    bool showFailure(const std::string& message);
    /// Calls back with the id of each button that is touched.
    void showLogin(Callback<const std::string&> onChoice);
    void hideLogin();

private:
    void fitBackground();
    void addElement(const std::string& name, const Value& description);
    void fillText(TextField& field);
    void showProgress();
    void startTween(DisplayObject& element);
    void stopTween(const DisplayObject& element);
    void onButtonTouch(TouchEvent& event);
    void followParallaxPath();
    void moveLayers(Point towards);

    Ref<Image> _background;
    Ref<ParallaxVars> _parallax;
    Ref<PreloaderParticles> _particles;
    Ref<TextField> _progressText;
    std::vector<Ref<Sprite>> _layers;
    std::vector<Ref<DisplayObject>> _elements;
    std::map<ObjectId, Ref<TweenPackage>> _tweens;
    Callback<const std::string&> _onLoginChoice;
    std::string _progressPattern;
    double _overscan = 1;
    std::size_t _parallaxIndex = 0;
    int _percent = 0;
    bool _wasLandscape = true;
    Scope _scope;
};

} // namespace skyrowan
