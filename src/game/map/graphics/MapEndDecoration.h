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
    /// Also takes it from its parent.
    void destroy();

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
};

} // namespace skyrowan
