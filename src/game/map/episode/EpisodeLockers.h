#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class EpisodeContentLocker;
class EpisodeHelpersBlock;
class EpisodeView;
class UnlockHelpersBlockData;

/// What closes the map's episodes: the cloud over each closed episode and the gate between two, which opens as an
/// episode is reached, and the friends' gates of the levels that wait for their help. Its `EpisodeView` builds them
/// with the window of episodes and clears them with it.
class EpisodeLockers {
public:
    explicit EpisodeLockers(EpisodeView& map) : _map(map) {}

    /// The clouds and gates of the window; while an episode is being opened, the camera is lifted towards it.
    void buildContentLockers();
    /// The friends' gates, built anew.
    void buildHelpersBlocks();
    void clear();
    /// Opens the episode's cloud, and then calls back; at once when it has none.
    void open(int episodeId, Callback<> onOpen = {});
    void reinit(int episodeId);
    /// The current gate shows the friends' help as it now stands.
    void updateHelpersBlocks();

private:
    int episodeBeingOpened() const;
    double focusDisplacementFor(int episodeId) const;
    void addContentLocker(const std::string& type, int episodeId, double y, std::string_view layer);
    void removeContentLockers();
    void addHelpersBlock(const UnlockHelpersBlockData& gate, int episodeId);
    void removeHelpersBlocks();

    EpisodeView& _map;
    std::vector<Ref<EpisodeContentLocker>> _contentLockers;
    std::vector<Ref<EpisodeHelpersBlock>> _helpersBlocks;
};

} // namespace skyrowan
