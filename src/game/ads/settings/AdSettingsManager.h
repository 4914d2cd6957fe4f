#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

class AdServerAPI;

/// Holds the interstitial rules that the ad settings service last sent, which the ad manager prefers to its own
/// configuration for the rest of the run.
class AdSettingsManager : public Object {
public:
    /// Takes the "settingsManager" section, once.
    void setup(const Value& config);
    /// Sends the first request, unless its reply has already arrived.
    void initialRequest();
    void update();

    bool isSetUp() const { return _isReady; }
    bool isReady() const { return _isReady; }
    /// The received "interstitialSettings"; none until a good reply.
    const Value& interstitialSettingsConfig() const { return _interstitialSettings; }
    bool isFirstRequestAnswered() const { return _isFirstAnswered; }

private:
    void send(bool isFirst);
    void onReply(const Value& reply);

    Ref<AdServerAPI> _client;
    Value _interstitialSettings;
    bool _isReady = false;
    bool _isFirstAnswered = false;
};

} // namespace skyrowan
