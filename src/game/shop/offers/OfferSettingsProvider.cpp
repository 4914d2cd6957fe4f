/*
 * Keeps two sets of offer settings, the built-in one and the last one received, and prefers the
 * received one. Requests go through send() to the server client, and replies come back through
 * takeReply(), which replaces the received set only when the reply brings settings that bind.
 * setup() has to run before any request, since it creates the client.
 */
#include "game/shop/offers/OfferSettingsProvider.h"

#include "foundation/Log.h"
#include "game/player/LevelHelper.h"
#include "game/shell/Frame.h"
#include "game/shell/Realms.h"
#include "game/shell/UserModel.h"
#include "game/shop/offers/OfferServerAPI.h"
#include "game/shop/offers/OfferSettingsConfig.h"

namespace skyrowan {
namespace {

/// Only a non-empty list whose first element is a settings object brings settings.
Value qualifyingSettings(const Value& reply) {
    const Value data = reply["data"];
    if (!data.isList() || data.size() == 0) {
        return {};
    }
    const Value first = data[0];
    return first.isMap() && first.has("offerItems") ? first : Value();
}

} // namespace

void OfferSettingsProvider::setup(const Value& config, Ref<OfferSettingsConfig> builtIn) {
    _builtIn = std::move(builtIn);
    // The client is created and configured once; a further setup() changes just the built-in
    // settings.
    if (!_serverAPI) {
        _serverAPI = make<OfferServerAPI>();
        _serverAPI->setup(config);
    }
}

void OfferSettingsProvider::initialRequest(const std::string& offerType, Callback<> onResponse) {
    if (_isFirstAnswered) {
        return;
    }
    _requestedType = offerType;
    const auto onReply = [this, onResponse](const Value& reply) {
        // The reply is taken before onResponse runs, so the caller already finds the new settings
        // in force. A failure leaves _isFirstAnswered unset, and a later call may ask again.
        takeReply(reply);
        _isFirstAnswered = true;
        onResponse();
    };
    send(offerType, callback(this, onReply), callback([onResponse](const Value&) { onResponse(); }));
}

void OfferSettingsProvider::update(const std::string& offerType, bool isForce) {
    // _requestedType starts empty, so an unforced update with an empty type sends nothing before
    // another type has been requested.
    if (!isForce && offerType == _requestedType) {
        return;
    }
    _requestedType = offerType;
    send(offerType, callback(this, &OfferSettingsProvider::takeReply), {});
}

void OfferSettingsProvider::send(const std::string& offerType, Callback<const Value&> onReply,
                                 Callback<const Value&> onError) {
    const int lul = LevelHelper::getLastAvailableLevelId(Realms::REGULAR);
    _serverAPI->update(Frame::userModel()->ExternalID, lul, offerType, std::move(onReply), std::move(onError));
}

void OfferSettingsProvider::takeReply(const Value& reply) {
    // Ready means that a reply has arrived, even one that is refused below.
    _isReady = true;
    if (!reply["success"].isBool() || !reply["success"].toBool()) {
        Log::info("OfferSettingsProvider update failed");
        return;
    }
    Log::info("OfferSettingsProvider update success");
    // Settings that do not bind leave those in force, as a reply that brings none does.
    if (const Ref<OfferSettingsConfig> settings = OfferSettingsConfig::tryFrom(qualifyingSettings(reply))) {
        _received = settings;
    }
}

// The pointer is not owning: a later reply can replace the received settings, so fetch it again
// instead of storing it.
OfferSettingsConfig* OfferSettingsProvider::offerSettings() const {
    return _received ? _received.get() : _builtIn.get();
}

} // namespace skyrowan
