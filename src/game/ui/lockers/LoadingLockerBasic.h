#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

class Image;

/// The base of the covers that are shown while the game waits. A splash is the longer kind of wait, for which a
/// blurred picture of the screen may be kept.
class LoadingLockerBasic : public Sprite {
public:
    void construct() { init(); }

    /// The alternate background is for the other orientation.
    virtual void activate(bool isSplash = false, DisplayObjectContainer* background = nullptr,
                          DisplayObjectContainer* alternate = nullptr);
    virtual void disable();
    /// Lays it out for the present stage.
    virtual void updateView();
    bool isActive() const { return _isActive; }

protected:
    /// Builds the fixed content; without the base's there is no splash picture.
    virtual void init();
    bool isSplashShown() const { return _splashContainer && _splashContainer->visible(); }

private:
    void createBackground(DisplayObjectContainer* background, DisplayObjectContainer* alternate);
    void showBackground(Image* picture);

    Ref<Sprite> _splashContainer;
    Ref<Image> _bgImage;
    Ref<Image> _bgImageAlter;
    bool _isActive = false;
    bool _isLandscapeOnActivate = false;
};

} // namespace skyrowan
