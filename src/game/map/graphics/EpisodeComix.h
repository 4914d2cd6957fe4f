#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

#include <string>

namespace skyrowan {

class IBoneAnimation;
class LayoutBlock;
class Quad;
class TouchEvent;
class VideoContainer;

/// One comic that plays over the whole screen and holds the dialogs back meanwhile. Add it to `MobileRoot`, then
/// `init`.
class EpisodeComix : public Sprite {
public:
    static constexpr auto CLASS = ClassName{"map.animations::EpisodeComix"};
    static constexpr int NO_COMIC = -1;

    static bool isOnScene();

    /// Calls back exactly once, whatever is missing, and then takes itself down. Without a texture the background is
    /// the blurred screen.
    void init(int comicId, Callback<> onComplete = {}, const std::string& backgroundTextureName = "");
    void release();

private:
    void buildBackground();
    void buildMask();
    void buildBlocks();
    void startAnimation(int comicId);
    void onAnimationReady();
    void onTouch(TouchEvent& event);
    void buildSkipButton();
    void onOrientationChanged();
    void complete();

    Callback<> _onComplete;
    std::string _backgroundTextureName;
    Value _displayEntry;
    Ref<Sprite> _background;
    Ref<Quad> _shade;
    Ref<LayoutBlock> _comicBlock;
    Ref<LayoutBlock> _buttonBlock;
    Ref<IBoneAnimation> _animation;
    Ref<VideoContainer> _video;
    Scope _whilePlaying;
    Scope _fallback;
    bool _isOver = false;
};

} // namespace skyrowan
