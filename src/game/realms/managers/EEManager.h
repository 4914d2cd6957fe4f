#pragma once

#include "game/realms/managers/AbstractEpisodeManager.h"
#include "game/shell/Realms.h"

namespace skyrowan {

/// Runs the local extra episodes, whose records the device makes: trigger levels, the invite after listed wins, and
/// when an episode may be played.
class EEManager : public AbstractEpisodeManager {
public:
    std::string_view groupName() const override { return Realms::REALMS_CONFIG_EE; }
    bool isPlayEpisodeAvailable(Key episodeKey, int lastLevelId = 0) const override;
    void regularLevelComplete(int id) override;
    /// After a main-map win on a level of "showInvitePopupLvls".
    bool checkForShowInvitePopup(int id);
    Ref<RealmContract> userRealmData() const override;
    void setUserRealmData(Ref<RealmContract> data) override;

protected:
    int getLevelRequiredToEnter(Key realm) const override;

private:
    const std::vector<int>& levelsForInvitePopupShow() const;
    const std::vector<int>& levelsForTrigger() const;
    const std::vector<std::string>& getSortedKeys() const;
    void updateEpisodeTrigger(int level) const;
    static void setEpisodeTriggered(Key key);
    static bool isEpisodeTriggered(Key key);

    mutable std::vector<int> _levelsForInvitePopupShow;
    mutable std::vector<int> _levelsForTrigger;
    mutable std::vector<std::string> _sortedKeys;
};

} // namespace skyrowan
