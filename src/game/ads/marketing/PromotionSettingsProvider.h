#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

class PromotionItemSettings;
class PromotionResponseContract;
class PromotionServerAPI;

/// Asks the promotion service who the player is, and keeps its last good reply.
class PromotionSettingsProvider : public Object {
public:
    void setup(const Value& config);
    /// Stores any parsed reply and then calls `onSuccess`; `onFailure` follows a failure of transport.
    void initialRequest(const std::string& type, Callback<> onSuccess, Callback<const Value&> onFailure);
    /// The same request, storing the reply and calling nobody.
    void update(const std::string& type);
    /// The first banner of the stored reply for the place; none without one.
    PromotionItemSettings* getItemSettingsByLocation(std::string_view location) const;
    PromotionResponseContract* promotionSettings() const { return _stored.get(); }
    bool isReady() const { return _isReady; }

private:
    void send(const std::string& type, Callback<PromotionResponseContract*> onReply, Callback<const Value&> onFailure);
    void onUpdate(PromotionResponseContract* reply);

    Ref<PromotionServerAPI> _serverAPI;
    Ref<PromotionResponseContract> _stored;
    bool _isReady = false;
};

} // namespace skyrowan
