#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "game/session/Service.h"

#include <string>

namespace skyrowan {

class BoosterMobile;
class ExtraEpisodeData;

/// What the level's rules and the farm ask of the realms: the bonus level's dialogs, play-on and prize, the rewards
/// that an episode's level pays, whether an episode sells its own moves item, and whether a finished or outdated
/// episode sends the player back to the main map. The realms' managers answer it; until they do, these harmless
/// answers stand: no dialog shows, no play-on is sold, rewards go nowhere and no episode is finished or outdated.
class RulesRealms : public Service {
public:
    using Text = const std::string&;
    /// Gets: go on, false, a play-on bought, false, and an id that is not read.
    using FailedIngameHandler = Callback<bool, bool, bool, bool, int>;

    virtual ~RulesRealms() = default;

    /// The bonus level's goals dialog at the level's start.
    virtual void showBonusLevelGoals() {}
    /// The bonus level's in-level offer; `isExtraMoves` when it sells moves after they ran out.
    virtual void showBonusLevelFailedIngame(FailedIngameHandler /*onClose*/, bool /*fromExitButton*/,
                                            bool /*fromTimebomb*/, bool /*fromGingerman*/, bool /*isExtraMoves*/) {}
    /// The bonus level's loss, whose retry leads to the bonus level again.
    virtual void showBonusLevelFailedWithRetry() {}
    /// The booster that buys the bonus level's next play-on; none when it sells none.
    virtual Ref<BoosterMobile> bonusLevelProceedBooster() { return nullptr; }
    virtual void earnBonusLevelPrize(int /*coins*/, int /*stars*/) {}
    virtual void onBonusLevelLost(Text /*remainingTasks*/) {}

    /// The rewards that a level of the episode's realm pays, given to the episode.
    virtual void rewardEpisodeCoins(Text /*realm*/, double /*coins*/) {}
    virtual void rewardEpisodeSoft(Text /*realm*/, double /*soft*/) {}
    /// The episode of the realm, where the realms know it.
    virtual Ref<ExtraEpisodeData> episodeOf(Text /*realm*/) { return nullptr; }
    /// Whether the realm's episode is over, so that a level of it leads back to the main map; for the main map, whether
    /// the episode beside it is.
    virtual bool isEpisodeOutdated(Text /*realm*/) { return false; }
    /// Whether the realm's episode was completed without its end being shown.
    virtual bool isCompletedSilently(Text /*realm*/) { return false; }
    virtual bool isLastLevelOfEpisode(Text /*realm*/, int /*level*/) { return false; }
    /// Leaves the realm's episode for the main map; `onArrival` runs there.
    virtual void leaveForMainMap(Text /*realm*/, Callback<> /*onArrival*/) {}
};

} // namespace skyrowan
