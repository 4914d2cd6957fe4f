#pragma once

#include <string>

namespace skyrowan {

/// Knows what levels pay in soft currency.
// TODO(shop): everything.
class SoftCurrencyManager {
public:
    double getRewardCountToDisplay(int /*level*/, const std::string& /*realm*/) const { return 0; }
    static SoftCurrencyManager& instance() {
        static SoftCurrencyManager one;
        return one;
    }
    double getRewardCountForNewWonLevel(const std::string& /*realm*/, bool /*isOptional*/ = false) const { return 0; }
    double getRewardCountForLevel(int /*level*/, const std::string& /*realm*/, bool /*isOptional*/ = false) const {
        return 0;
    }
    void earnSoftCurrency(double /*amount*/, const std::string& /*realm*/) {}
    void trackEarnSoftCurrency(double /*amount*/, int /*level*/) {}
    double getFakeReward(int /*level*/, const std::string& /*realm*/) const { return 0; }
    void earnFakeSoftCurrency(double /*amount*/) {}
};

} // namespace skyrowan
