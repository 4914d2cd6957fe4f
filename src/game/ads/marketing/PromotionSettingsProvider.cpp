/*
 * Gathers the player's identity, level value and dates, requests promotions through
 * PromotionServerAPI and looks up banners in the stored reply. Both public requests go through
 * send and end in onUpdate, so they share one stored reply and one ready flag. setup has to come
 * before either of them, because send uses the client that it creates.
 */
#include "game/ads/marketing/PromotionSettingsProvider.h"

#include "foundation/Log.h"
#include "game/ads/marketing/PromotionItemSettings.h"
#include "game/ads/marketing/PromotionServerAPI.h"
#include "game/player/Histories.h"
#include "game/player/PlayerIdentity.h"
#include "game/session/Context.h"
#include "game/shell/DeviceHelper.h"
#include "game/shell/storage/ApplicationDataManager.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

void PromotionSettingsProvider::setup(const Value& config) {
    // The client is created and configured once; the config of a later call is ignored.
    if (!_serverAPI) {
        _serverAPI = make<PromotionServerAPI>();
        _serverAPI->setup(config);
    }
}

void PromotionSettingsProvider::initialRequest(const std::string& type, Callback<> onSuccess,
                                               Callback<const Value&> onFailure) {
    send(type,
         callback(this,
                  [this, onSuccess](PromotionResponseContract* reply) {
                      // The reply is stored before the caller is told, so onSuccess can already
                      // look up banners. It also runs when the reply's success is false.
                      onUpdate(reply);
                      onSuccess();
                  }),
         std::move(onFailure));
}

void PromotionSettingsProvider::update(const std::string& type) {
    send(type, callback(this, &PromotionSettingsProvider::onUpdate), {});
}

void PromotionSettingsProvider::send(const std::string& type, Callback<PromotionResponseContract*> onReply,
                                     Callback<const Value&> onFailure) {
    const std::string lastUser = context().get<PlayerIdentity>().lastUserID();
    // Without a last user the device's id stands in, so a request can be made before a player is
    // known.
    const std::string userId = lastUser.empty() ? DeviceHelper::deviceUniqueID() : lastUser;
    const double installDate = std::floor(ApplicationDataManager::installDate());
    const double paid = ApplicationDataManager::lastPaymentDate();
    _serverAPI->update(userId, context().get<Histories>().getUserLul(), type, installDate, paid > 0 ? paid : -1,
                       std::move(onReply), std::move(onFailure));
}

void PromotionSettingsProvider::onUpdate(PromotionResponseContract* reply) {
    // Ready means that a reply was parsed, not that banners exist: after an unsuccessful first
    // reply _stored is still null. A later unsuccessful reply leaves the previous good one in
    // place.
    _isReady = true;
    if (reply && reply->success) {
        Log::info("PromotionSettingsProvider update success");
        _stored = reply;
    } else {
        Log::info("PromotionSettingsProvider update failed");
    }
}

PromotionItemSettings* PromotionSettingsProvider::getItemSettingsByLocation(std::string_view location) const {
    if (!_stored) {
        return nullptr;
    }
    // Null entries are skipped, and of several items with the same type the first in the reply's
    // order wins.
    const auto found =
        std::ranges::find_if(_stored->data, [location](const auto& item) { return item && item->type == location; });
    return found == _stored->data.end() ? nullptr : found->get();
}

} // namespace skyrowan
