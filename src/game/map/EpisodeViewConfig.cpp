/*
 * Pairs configuration keys with the members of the map's record that hold their values. The keys
 * repeat the members' spelling, and the defaults stand in the header's initialisers, not here. A
 * member added to the record needs a line here too, or no key is paired with it.
 */
#include "game/map/EpisodeViewConfig.h"

#include "game/map/graphics/MapEndConfig.h"

namespace skyrowan {

void EpisodeViewConfig::describe(Members<EpisodeViewConfig>& members) {
    members.field("episodeGap", &EpisodeViewConfig::episodeGap);
    members.field("bgCountByEpisode", &EpisodeViewConfig::bgCountByEpisode);
    members.field("scaleMultiplierLandscape", &EpisodeViewConfig::scaleMultiplierLandscape);
    members.field("scaleMultiplierPortrait", &EpisodeViewConfig::scaleMultiplierPortrait);
    members.field("scaleLandscape", &EpisodeViewConfig::scaleLandscape);
    members.field("scalePortrait", &EpisodeViewConfig::scalePortrait);
    members.field("templateBgWidth", &EpisodeViewConfig::templateBgWidth);
    members.field("templateBgHeight", &EpisodeViewConfig::templateBgHeight);
    members.field("bgWidth", &EpisodeViewConfig::bgWidth);
    members.field("bgHeight", &EpisodeViewConfig::bgHeight);
    members.field("backgroundsHeights", &EpisodeViewConfig::backgroundsHeights);
    // `tuningX` and `tuningY` gather these ten into a `ScrollTuning` by position: the Touch
    // entries become its drag values, the others its glide values and its retardation.
    members.field("scrollSmoothX", &EpisodeViewConfig::scrollSmoothX);
    members.field("scrollTouchSmoothX", &EpisodeViewConfig::scrollTouchSmoothX);
    members.field("scrollCoefficientX", &EpisodeViewConfig::scrollCoefficientX);
    members.field("scrollTouchCoefficientX", &EpisodeViewConfig::scrollTouchCoefficientX);
    members.field("scrollRetardX", &EpisodeViewConfig::scrollRetardX);
    members.field("scrollSmoothY", &EpisodeViewConfig::scrollSmoothY);
    members.field("scrollTouchSmoothY", &EpisodeViewConfig::scrollTouchSmoothY);
    members.field("scrollCoefficientY", &EpisodeViewConfig::scrollCoefficientY);
    members.field("scrollTouchCoefficientY", &EpisodeViewConfig::scrollTouchCoefficientY);
    members.field("scrollRetardY", &EpisodeViewConfig::scrollRetardY);
    members.field("scaleEpisodeLocker", &EpisodeViewConfig::scaleEpisodeLocker);
    members.field("scaleAvatar", &EpisodeViewConfig::scaleAvatar);
    members.field("showFriendsAvatars", &EpisodeViewConfig::showFriendsAvatars);
    // The string is the key itself, so respelling it would change which entry fills the member.
    members.field("numBgNaighborLoad", &EpisodeViewConfig::numBgNaighborLoad);
    // Offsets from the player's episode: with the default of -1 and 0, a player in episode 5 has 4
    // and 5 in the window.
    members.field("neighborsShowRange", &EpisodeViewConfig::neighborsShowRange);
    members.field("neighborsShowRangeAlter", &EpisodeViewConfig::neighborsShowRangeAlter);
    members.field("progressLimit", &EpisodeViewConfig::progressLimit);
    members.field("mapEndConfig", &EpisodeViewConfig::mapEndConfig);
    members.field("hqFullscreen", &EpisodeViewConfig::hqFullscreen);
    members.field("cleanOnScroll", &EpisodeViewConfig::cleanOnScroll);
    // One angle other than 0 is enough for `isTilted` to answer true.
    members.field("angle3dX", &EpisodeViewConfig::angle3dX);
    members.field("angle3dY", &EpisodeViewConfig::angle3dY);
    members.field("angle3dZ", &EpisodeViewConfig::angle3dZ);
    members.field("focusDisplacementBetweenEpisodes", &EpisodeViewConfig::focusDisplacementBetweenEpisodes);
    members.field("focusDisplacementCoefficients", &EpisodeViewConfig::focusDisplacementCoefficients);
}

} // namespace skyrowan
