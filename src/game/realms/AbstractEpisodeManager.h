/*
 * Gives the episode managers a common set of calls that answer as if there were no extra episode:
 * queries return false, null or an empty list, and notifications do nothing. The methods are not
 * declared virtual, so a call through a reference to this base runs the bodies here even if a
 * derived class has a method of the same name.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/EventDispatcher.h"
#include "game/player/contracts/RealmContract.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include <string>

namespace skyrowan {

class ExtraEpisodeData;
class RealmContract;
// Only a pointer to it is passed here, so the declaration is enough.
class ExtraEpisodeSettings;

/// The base of the six episode managers.
// TODO(realms): everything.
class AbstractEpisodeManager : public EventDispatcher {
public:
    void showEpisodeOutdatedAlert(bool /*afterWin*/) {}
    bool isLastLevelInEpisode(const std::string& /*key*/, int /*level*/) const { return false; }
    void extraEpisodeLevelCompleted(const std::string& /*key*/, int /*level*/, bool /*isSilent*/) {}
    void regularLevelComplete(int /*level*/) {}
    bool checkForShowInvitePopup(int /*lastWonLevel*/) { return false; }
    std::vector<std::string> getExtraEpisodesKeys() const { return {}; }
    void applySettings(const std::string&, ExtraEpisodeSettings*) {}
    bool hasRewardCurrencies(const std::string& /*realm*/, int /*level*/) const { return false; }
    // The Ref is empty, so callers have to check it before use.
    Ref<ExtraEpisodeData> currentExtraEpisode() const { return nullptr; }
    Ref<RealmContract> silentCompletedRealmContract() const { return nullptr; }
    Ref<ExtraEpisodeData> getEpisodeByKey(const std::string& /*key*/) const { return nullptr; }
    void setup(const Value&) {}
    void updateUserData(RealmContract*) {}
    void disableAllEpisodes() {}
    void showEnterDialog(const std::string&, bool /*afterWin*/ = false) {}
    // The callback is dropped without being called, so a caller cannot count on it to continue.
    void goToEpisodeRealm(const std::string&, bool /*force*/ = false, const std::string& /*origin*/ = {},
                          Callback<> = {}) {}
    void checkCurrentEpisodeComplete() {}
    ExtraEpisodeData* getExtraEpsiodeToInvite() const { return nullptr; }
    bool isEpisodeOutdated(const std::string&) const { return false; }
    void onCoinsReward(int /*coins*/) {}
    void onSoftReward(double /*amount*/) {}
    bool isPlayEpisodeAvailable(const std::string& /*key*/) const { return false; }
};

} // namespace skyrowan
