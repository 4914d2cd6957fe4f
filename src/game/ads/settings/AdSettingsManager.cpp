/*
 * Requests ad settings for the current player and keeps the interstitial rules from the latest
 * good reply. Setup creates the client, and both kinds of request go through send, which does
 * nothing before that.
 */
#include "game/ads/settings/AdSettingsManager.h"

#include "foundation/Log.h"
#include "game/ads/settings/AdServerAPI.h"
#include "game/player/LevelHelper.h"
#include "game/shell/Frame.h"
#include "game/shell/UserModel.h"

namespace skyrowan {

void AdSettingsManager::setup(const Value& config) {
    if (_isReady) {
        return;
    }
    _client = make<AdServerAPI>();
    _client->setup(config);
    _isReady = true;
}

void AdSettingsManager::initialRequest() {
    if (!_isFirstAnswered) {
        send(true);
    }
}

void AdSettingsManager::update() {
    send(false);
}

void AdSettingsManager::send(bool isFirst) {
    if (!_client) {
        return;
    }
    const Ref<UserModel>& user = Frame::userModel();
    // Without a user model the request still goes out, with an empty id.
    const std::string userId = user ? user->ExternalID : "";
    _client->update(userId, LevelHelper::getLastAvailableLevelId(Realms::REGULAR),
                    callback(this, [this, isFirst](const Value& reply) {
                        onReply(reply);
                        if (isFirst) {
                            // Any parsed reply counts, even an unsuccessful one. A failed transfer
                            // leaves the flag unset, so initialRequest can send again.
                            _isFirstAnswered = true;
                        }
                    }));
}

void AdSettingsManager::onReply(const Value& reply) {
    // Only a real boolean true passes; a number or text under "success" is rejected.
    if (!reply.isMap() || !reply["success"].isBool() || !reply["success"].toBool()) {
        Log::log("AdSettingsManager update failed");
        return;
    }
    Log::log("AdSettingsManager update success");
    // A good reply without these settings keeps the ones received earlier.
    if (const Value settings = reply["data"]["interstitialSettings"]; settings.isMap()) {
        _interstitialSettings = settings;
    }
}

} // namespace skyrowan
