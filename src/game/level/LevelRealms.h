#pragma once

#include "game/session/Service.h"

#include <string>

namespace skyrowan {

/// What the level's screen and dialogs, and the tutorial over them, ask of the realms: the bonus level's prize and its
/// entry, whether an episode beside the main map can be played, an optional level's replay and whether it was won,
/// and an episode's own moves item. The realms' managers answer it; in a context not given its answer, these harmless
/// answers stand: no prize, no episode and no bonus level to lead on to, nothing is replayed and no optional level was
/// won.
class LevelRealms : public Service {
public:
    using Text = const std::string&;

    virtual ~LevelRealms() = default;

    /// The coins that the bonus level's score wins.
    virtual double bonusLevelPrize(double /*score*/) { return 0; }
    virtual bool isBonusLevelAvailable() { return false; }
    /// Leads on to the bonus level from the named entry.
    virtual void enterBonusLevel(Text /*entry*/) {}
    virtual bool isEpisodePlayable(Text /*key*/) { return false; }
    virtual void playOptionalLevel(int /*levelId*/) {}
    virtual bool isOptionalLevelCompleted(int /*levelId*/) { return false; }
    /// Whether the episode of the realm sells its own moves item in place of the custom add-moves booster.
    virtual bool hasOwnMovesItem(Text /*realm*/) { return false; }
};

} // namespace skyrowan
