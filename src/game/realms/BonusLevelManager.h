#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

class BonusLevelUserContract;

/// Runs the bonus level.
// TODO(realms): everything; the base of the id comes from the setting "trackLevelBase".
class BonusLevelManager {
public:
    void showBonusLevelComplete() {}
    void onRegularLevelComplete(int /*level*/) {}
    static int getUniqueLevelId(int levelId) { return levelId + 30000; }
    static BonusLevelManager& instance() {
        static BonusLevelManager one;
        return one;
    }
    void updateUserData(BonusLevelUserContract*) {}
    void onBonusLevelEntryPoint(const std::string&, bool /*showAlert*/ = false) {}
    bool isPlayBonusLevelAvailable() const { return false; }
    static double getCurrentPrize(int /*score*/) { return 0; }
    void showGameTask() {}
    void showBonusLevelFailedIngame(Callback<bool, bool, bool, bool, int> onClose, bool /*fromExitButton*/,
                                    bool /*fromTimebomb*/, bool /*fromGingerman*/, bool /*isExtraMoves*/) {
        onClose(false, false, false, false, 0);
    }
    void showBonusLevelFailed(Callback<> /*onRetry*/) {}
    void onBonusLevelLoose(const std::string& /*remainingTasks*/) {}
    void earnPrizeCoins(int /*coins*/, int /*stars*/) {}
    bool isShowBonusLevelAvailable() const { return false; }
    /// The wagers: each rate's key to its list of prizes; null while there is none.
    static Value getRates() { return nullptr; }
    /// The rates' keys, sorted.
    static Value getAvailableRateKeys() { return Value::list(); }
};

} // namespace skyrowan
