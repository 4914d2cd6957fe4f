#pragma once

#include "engine/core/Callback.h"
#include "engine/core/ObjectIds.h"
#include "engine/core/Value.h"
#include "game/player/helpers/HelperUpgradeTables.h"

#include <string>

namespace skyrowan {

/// Buys upgrades with the soft currency and unlocks helpers on a first win; the upgrade tables' questions are its
/// base's.
class GameHelperUpgradeManager : public HelperUpgradeTables, public UnkeyedObject {
public:
    using Done = Callback<bool>;

    void unlockHelper(int helperId);
    /// Buys the helper's use in the running level; the callback gets the shop's answer.
    void unlockHelperById(int helperId, Callback<const Value&> onAnswer);
    void upgradeHelperItemOnce(int helperId, Done done);
    void upgradeHelperItemToLvlUp(int helperId, Done done);
    /// After a first win with stars: a regular level that is a helper's unlock level makes it owned.
    void onNewLevelWin(int levelId, const std::string& realm);

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    GameHelperUpgradeManager();

    void upgradeHelperItemTo(int helperId, int targetItemLevel, Done done);
    void ugradeHelper(int helperId, int targetItemLevel, double price, Done done);
};

} // namespace skyrowan
