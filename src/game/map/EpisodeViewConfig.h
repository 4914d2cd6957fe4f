#pragma once

#include "foundation/records/Record.h"

#include <map>
#include <string>
#include <vector>

namespace skyrowan {

class MapEndConfig;

/// How one axis of a map follows the finger and glides.
struct ScrollTuning {
    double glideSmoothing;
    double dragSmoothing;
    double glideGain;
    double dragGain;
    double retardation;
};

/// The sizes, scales and scrolling of a map: the "EpisodeView" entries of the position configuration.
class EpisodeViewConfig : public Record<EpisodeViewConfig> {
public:
    static void describe(Members<EpisodeViewConfig>& members);

    ScrollTuning tuningX() const {
        return {scrollSmoothX, scrollTouchSmoothX, scrollCoefficientX, scrollTouchCoefficientX, scrollRetardX};
    }
    ScrollTuning tuningY() const {
        return {scrollSmoothY, scrollTouchSmoothY, scrollCoefficientY, scrollTouchCoefficientY, scrollRetardY};
    }
    bool isTilted() const { return angle3dX != 0 || angle3dY != 0 || angle3dZ != 0; }

    double episodeGap = -2;
    int bgCountByEpisode = 2;
    /// The visible height, in background parts.
    double scaleMultiplierLandscape = 2;
    double scaleMultiplierPortrait = 2;
    double scaleLandscape = 1;
    double scalePortrait = 1;
    /// A background part as it is drawn, and the box in map units that it is fitted into.
    int templateBgWidth = 768;
    int templateBgHeight = 1022;
    int bgWidth = 512;
    int bgHeight = 384;
    /// By episode, the drawn heights of its parts from the top down.
    std::map<std::string, std::vector<int>> backgroundsHeights;

    double scrollSmoothX = 10;
    double scrollTouchSmoothX = 10;
    double scrollCoefficientX = 0.5;
    double scrollTouchCoefficientX = 0.5;
    double scrollRetardX = 1;
    double scrollSmoothY = 10;
    double scrollTouchSmoothY = 2.5;
    double scrollCoefficientY = 1;
    double scrollTouchCoefficientY = 1;
    double scrollRetardY = 0.25;

    double scaleEpisodeLocker = 1;
    /// Of the groups of friends' pictures on the map.
    double scaleAvatar = 1;
    /// The friends stand at the markers of their last levels. Off in the shipped map, where the map builds no group.
    bool showFriendsAvatars = false;
    int numBgNaighborLoad = 3;
    /// The episodes that are built, as offsets from the player's; the second list holds beyond `progressLimit`.
    std::vector<int> neighborsShowRange{-1, 0};
    std::vector<int> neighborsShowRangeAlter;
    double progressLimit = 0;
    Ref<MapEndConfig> mapEndConfig;
    bool hqFullscreen = false;
    bool cleanOnScroll = false;
    /// In degrees.
    double angle3dX = 0;
    double angle3dY = 0;
    double angle3dZ = 0;
    /// How far the camera is lifted over an episode that opens: a share of the screen, or by episode of its height.
    double focusDisplacementBetweenEpisodes = 0.42;
    std::vector<double> focusDisplacementCoefficients;
};

} // namespace skyrowan
