#pragma once

#include "engine/core/Ref.h"
#include "game/shell/episodes/ExtraEpisodeData.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class ExtraEpisodeSettings;

/// The episodes of one group of the extra-episodes configuration as the game in play set them up: each episode's record
/// by key, in the configuration's order, with the settings that its package gave. The group's manager runs them, and
/// the save reads them as it keeps the player's records of the group. A group is a record of the context, named by its
/// section of the configuration (`Realms::REALMS_CONFIG_SE` and the like).
class EpisodeGroup {
public:
    using Episodes = std::vector<Ref<ExtraEpisodeData>>;
    using Key = const std::string&;

    static EpisodeGroup& named(std::string_view section);
    /// The highest priority first; among equals, in the order given.
    static Episodes sortedByPriority(Episodes episodes);

    /// Takes the group's object of the configuration, from episode key to entry; an entry that is switched off is left
    /// out, but in the developer's episode mode.
    void setup(const Value& config, const std::string& description);
    void applySettings(Key episodeKey, ExtraEpisodeSettings* settings);
    Ref<ExtraEpisodeData> byKey(Key key) const;
    /// In the order of the configuration.
    const std::vector<std::string>& keys() const { return _keys; }
    const std::map<std::string, Ref<ExtraEpisodeData>>& episodes() const { return _episodes; }
    /// The highest priority first.
    Episodes all() const;
    /// Whether the episode's button shows from the main map's level `nextLevel` on.
    bool isShownAt(Key episodeKey, int nextLevel) const;
    /// The episodes whose buttons show from that level on, the highest priority first.
    Episodes shownAt(int nextLevel) const;

private:
    std::map<std::string, Ref<ExtraEpisodeData>> _episodes;
    std::vector<std::string> _keys;
};

} // namespace skyrowan
