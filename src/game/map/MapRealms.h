#pragma once

#include "game/session/Service.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// What the map asks of the realms: the bonus level's and the optional levels' entries in its corner, the optional
/// levels of a node, and the way into an episode from its node or from the label of the running story. The realms'
/// managers answer it; in a context not given its answer, these harmless answers stand: no entry shows, no optional
/// level is open or won, and no episode is entered.
class MapRealms : public Service {
public:
    using Text = const std::string&;
    using Levels = std::vector<int>;

    virtual ~MapRealms() = default;

    virtual bool isBonusLevelShown() { return false; }
    /// Leads on to the bonus level from the map's own entry, with the alert that says why it can't be played.
    virtual void enterBonusLevelFromMap() {}
    virtual bool hasOptionalLevels() { return false; }
    /// Plays the optional level that the map's entry leads to, if there is one.
    virtual void playNextOptionalLevel() {}
    /// Of the node's optional levels, how many are open to play and how many are won.
    virtual int availableOptionalLevels(const Levels& /*levels*/) { return 0; }
    virtual int completedOptionalLevels(const Levels& /*levels*/) { return 0; }
    virtual void playOptionalLevel(int /*levelId*/) {}
    /// Shows the dialog that enters the realm's episode, where it can be played.
    virtual void enterEpisode(Text /*realm*/) {}
    /// Shows the dialog that enters the running story's episode, where it can be played, and answers the episode's
    /// first tracked level; none where nothing was shown.
    virtual std::optional<int> enterRunningStory(Text /*key*/) { return std::nullopt; }
};

} // namespace skyrowan
