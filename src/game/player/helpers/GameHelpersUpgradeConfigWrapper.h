#pragma once

#include "engine/core/ObjectIds.h"
#include "game/player/helpers/GameHelperUpgradesConfig.h"

namespace skyrowan {

/// Holds the helpers' upgrade tables, keyed by "p" and the helper's id.
class GameHelpersUpgradeConfigWrapper : public UnkeyedObject {
public:
    static constexpr std::string_view EXTENDED_ID_PART = "p";
    static constexpr std::string_view PLACEHOLDER = "{0}";
    static constexpr std::string_view EXTENDED_ID_TEMPLATE = "p{0}";

    /// -1 without a "p"; text that is no number gives 0.
    static int convertExtendedIdToId(const std::string& extendedId);
    /// Empty for an id below 0.
    static std::string convertIdToExtendedId(int id);

    /// A list of tables is taken as it is; anything else is parsed. Null changes nothing.
    void update(const Value& meta);
    /// One table for each key; unlock level and price start from the table held now. Empty for no keys.
    std::vector<Ref<GameHelperUpgradesConfig>> parseBackendLikeConfig(const Value& config) const;

    Ref<GameHelperUpgradesConfig> getHelperUpgradesConfig(int id) const;
    Ref<GameHelperUpgradeItemConfig> getHelperUpgradeItemConfig(int id, int itemLevel) const;
    Ref<GameHelperUpgradesConfig> getHelperToUnlockAfterLevelWin(int levelId) const;
    std::vector<int> helpersIDs() const;
    const std::vector<Ref<GameHelperUpgradesConfig>>& helpersUpgrades() const { return _helpersUpgrades; }

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    GameHelpersUpgradeConfigWrapper();

    std::vector<Ref<GameHelperUpgradesConfig>> _helpersUpgrades;
};

} // namespace skyrowan
