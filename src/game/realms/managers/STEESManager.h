#pragma once

#include "game/realms/managers/EESManager.h"
#include "game/shell/Realms.h"

namespace skyrowan {

/// Runs the single-timer server episodes: one countdown from the server's start, and played once visited.
class STEESManager : public EESManager {
public:
    std::string_view groupName() const override { return Realms::REALMS_CONFIG_STEES; }
    void updateUserData(RealmContract* realmServerUserData) override;
    Ref<RealmContract> userRealmData() const override;
    void setUserRealmData(Ref<RealmContract> data) override;

protected:
    bool isStartRealmSendNeeded(RealmContract* realmUserData, Key targetRealmKey) override;
};

} // namespace skyrowan
