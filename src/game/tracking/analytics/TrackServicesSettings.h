#pragma once

#include <string>

namespace skyrowan {

/// The keys by which the outside services know the game, from "trackServices" in the project configuration.
struct TrackServicesSettings {
    TrackServicesSettings();

    std::string devToDevAppId;
    std::string devToDevSecretKey;
    std::string appsFlyerDevKey;
    std::string appsFlyerAppKey;
    std::string flurryAndroidKey;
    std::string flurryIOSKey;
    std::string storePublicKey;
};

} // namespace skyrowan
