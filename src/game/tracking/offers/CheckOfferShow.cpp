#include "game/tracking/offers/CheckOfferShow.h"

#include "foundation/config/Config.h"
#include "foundation/records/Record.h"
#include "game/player/LoginsAndStartBalance.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"

namespace skyrowan {

/// The entry "offerConfig" of the game settings.
class OfferConfig : public Record<OfferConfig> {
public:
    static void describe(Members<OfferConfig>& members) {
        members.field("allowShowOnLogin", &OfferConfig::allowShowOnLogin);
        members.field("allowShowOnBankClose", &OfferConfig::allowShowOnBankClose);
        members.field("showOnLevelFailPeriod", &OfferConfig::showOnLevelFailPeriod);
        members.field("onLevelFail", &OfferConfig::onLevelFail);
    }

    bool allowShowOnLogin = true;
    bool allowShowOnBankClose = true;
    /// Below 1, a lost level never shows the offer.
    int showOnLevelFailPeriod = 2;
    unsigned onLevelFail = 0;
};

bool CheckOfferShow::canShowLevelFailed() {
    const int period = config().showOnLevelFailPeriod;
    return period >= 1 && _countFailed > 0 && std::cmp_equal((_countFailed - 1) % period, config().onLevelFail);
}

bool CheckOfferShow::showBankClose() {
    return !std::exchange(_hasPurchased, false) && config().allowShowOnBankClose;
}

bool CheckOfferShow::checkShowLogin() {
    return !_wasShownAtLogin && config().allowShowOnLogin &&
           context().get<LoginsAndStartBalance>().isFirstLoginPerDay() && !MobileRoot::isInGameState();
}

const OfferConfig& CheckOfferShow::config() {
    if (!_config) {
        _config = make<OfferConfig>(Config::getGameSettingsConfig("offerConfig"));
    }
    return *_config;
}

} // namespace skyrowan
