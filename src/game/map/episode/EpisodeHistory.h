#pragma once

namespace skyrowan {

class EpisodeData;
class EpisodeView;

/// The scores and stars of the main map's markers: an episode that comes into sight without its history asks the
/// server for it, behind the loading locker, and its markers show it when it comes.
class EpisodeHistory {
public:
    explicit EpisodeHistory(EpisodeView& map) : _map(map) {}

    void onVisibleEpisodeChanged(int episodeId);
    /// The map does not scroll while an episode's history is on its way.
    bool isLoading() const { return _isLoading; }

private:
    bool showsHistory(const EpisodeData& episode) const;
    void apply(int episodeId);

    EpisodeView& _map;
    bool _isLoading = false;
};

} // namespace skyrowan
