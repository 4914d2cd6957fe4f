#include "game/tracking/analytics/TrackServicesSettings.h"

#include "foundation/config/Config.h"

namespace skyrowan {

TrackServicesSettings::TrackServicesSettings() {
    const Value keys = Config::getProjectConfig("trackServices");
    devToDevAppId = keys["devToDevAppId"].toString();
    devToDevSecretKey = keys["devToDevSecretKey"].toString();
    appsFlyerDevKey = keys["appsFlyerDevKey"].toString();
    appsFlyerAppKey = keys["appsFlyerAppKey"].toString();
    flurryAndroidKey = keys["flurryAndroidKey"].toString();
    flurryIOSKey = keys["flurryIOSKey"].toString();
    storePublicKey = keys["storePublicKey"].toString();
}

} // namespace skyrowan
