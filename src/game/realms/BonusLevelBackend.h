#pragma once

#include "foundation/utils/Mathf.h"
#include "game/field/model/LevelInfo.h"
#include "game/realms/BonusLevelUserContract.h"

#include <string>

namespace skyrowan {

/// The rules of the bonus level on the device.
// TODO(realms): everything; it is switched off until then.
class BonusLevelBackend {
public:
    static int getProceedItemPrice(int /*step*/) { return 0; }
    static Ref<BonusLevelUserContract> updateBonusLevelUserData(BonusLevelUserContract* /*data*/,
                                                                bool /*applySettings*/ = false) {
        return nullptr;
    }
    static double getBonusLevelPrice(const std::string& rateKey) { return zeroIfNaN(parseNumber(rateKey)); }
    static Ref<BonusLevelUserContract> playBonusLevel(const std::string& /*rateKey*/, BonusLevelUserContract* data) {
        return data;
    }
    static Ref<BonusLevelUserContract> endBonusLevel(BonusLevelUserContract* data, bool /*won*/) { return data; }
    static double getTimeToFreeBonusLevel(const BonusLevelUserContract* /*data*/) { return 0; }
    static Ref<LevelInfo> getLevelForRate(const std::string& /*rateKey*/) { return nullptr; }
    static void onLevelPicked(LevelInfo*) {}
    static int getLevelStarsCount(double /*score*/) { return -1; }
    static double getPrizeForStars(int /*stars*/) { return 0; }
};

} // namespace skyrowan
