#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

class DialogView;
class EpisodeContentLocker;
class EpisodeViewConfig;
class Image;
class Quad;

/// Fills the space above a map's last episode with clouds and a notice. Its origin is its bottom left corner.
class MapEndDecoration : public Sprite {
public:
    /// In map units, for a map of that scale; every instance takes the latest result.
    static double calculateDecorationHeight(const EpisodeViewConfig* config, double mapScale);
    static double decorationHeight() { return _decorationHeight; }

    void construct(EpisodeViewConfig* config);
    void updateOrientation(bool inverseOrientation = false);
    /// Keeps the notice under the middle of the screen, within the decoration's width: a map wider than the screen
    /// may rest anywhere sideways when the player reaches its top, and the notice must show whole there.
    void followScreen();
    /// Also takes it from its parent.
    void destroy();

    const Ref<DialogView>& notice() const { return _view; }

private:
    void layOutBackdrop(const Rectangle& area);
    void layOutPicture(const Rectangle& area, bool inverseOrientation);
    void layOutClouds(const Rectangle& area);
    void layOutView(const Rectangle& area, bool inverseOrientation);

    static inline double _decorationHeight = 0;

    Ref<EpisodeViewConfig> _config;
    Ref<Quad> _backdrop;
    Ref<Image> _picture;
    Ref<EpisodeContentLocker> _clouds;
    Ref<DialogView> _view;
    Rectangle _area;
};

} // namespace skyrowan
