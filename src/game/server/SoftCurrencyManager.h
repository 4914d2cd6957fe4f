#pragma once

#include "engine/core/ObjectIds.h"

#include <string>

namespace skyrowan {

/// Changes the player's soft currency outside the shop, and knows what levels pay of it.
class SoftCurrencyManager : public UnkeyedObject {
public:
    static constexpr double NEXT_PRIZE = 50;

    double userSoftCurrencyCount() const;
    double getFakeReward(int /*levelId*/, const std::string& /*realm*/) const { return 0; }
    double getRewardCountToDisplay(int levelId, const std::string& realm) const;
    double getNextSoftCurrencyPrize() const { return NEXT_PRIZE; }

    /// The save changes at once, and the player's balance with the reply.
    void earnSoftCurrency(double value, const std::string& realm, std::string_view why);
    /// Tells the server of soft currency that an answer has paid into the save already.
    void reportEarnedSoftCurrency(double value);
    /// On the main map only the save changes, unless it is forced.
    void spendSoftCurrency(double value, const std::string& realm, std::string_view why, bool isForce = false);
    /// These change only what is shown.
    void earnFakeSoftCurrency(double value);
    void spendFakeSoftCurrency(double value) { earnFakeSoftCurrency(-value); }

    void trackEarnSoftCurrency(double value, int currentOptionalLevelId) const;
    void trackSpendSoftCurrency(double value, int helperId) const;

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    SoftCurrencyManager() = default;
};

} // namespace skyrowan
