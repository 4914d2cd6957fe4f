#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

class OfferServerAPI;
class OfferSettingsConfig;

/// Holds the offer settings in force: the shipped ones until the settings service sends its own.
class OfferSettingsProvider : public Object {
public:
    void setup(const Value& config, Ref<OfferSettingsConfig> builtIn);
    /// Sends the first request, once; `onResponse` follows a reply or a failure of transport.
    void initialRequest(const std::string& offerType, Callback<> onResponse);
    /// Asks again when the kind has changed, or always when forced.
    void update(const std::string& offerType, bool isForce = false);

    bool isReady() const { return _isReady; }
    /// The service's when it has sent any, else the shipped ones.
    OfferSettingsConfig* offerSettings() const;
    OfferServerAPI* serverAPI() const { return _serverAPI.get(); }

private:
    void send(const std::string& offerType, Callback<const Value&> onReply, Callback<const Value&> onError);
    void takeReply(const Value& reply);

    Ref<OfferServerAPI> _serverAPI;
    Ref<OfferSettingsConfig> _received;
    Ref<OfferSettingsConfig> _builtIn;
    bool _isReady = false;
    bool _isFirstAnswered = false;
    std::string _requestedType;
};

} // namespace skyrowan
