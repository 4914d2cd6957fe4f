/*
 * Builds one GET query from the player's data, sends it through SettingsService and turns the JSON
 * body into a PromotionResponseContract. setup has to accept a config first; until then update
 * reports an error at once and sends nothing. Once a request is sent, a parsed body goes to
 * onSuccess and a failed request to onError.
 */
#include "game/ads/marketing/PromotionServerAPI.h"

#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "foundation/Log.h"
#include "game/ads/marketing/PromotionItemSettings.h"
#include "game/server/HttpQuery.h"
#include "game/server/settings/SettingsService.h"

namespace skyrowan {

void PromotionServerAPI::setup(const Value& config) {
    // Readiness and address are reset first, so a repeated setup with a bad config leaves the
    // client not ready instead of running on the old address.
    _isReady = false;
    _url.clear();
    if (!config["url"].isString()) {
        return;
    }
    _url = config["url"].toString();
    if (!config["type"].isString()) {
        return;
    }
    _defaultType = config["type"].toString();
    _isReady = true;
}

void PromotionServerAPI::update(const std::string& userId, int level, const std::string& type, double installDate,
                                double lastPaymentDate, SuccessCallback onSuccess, ErrorCallback onError) {
    if (!_isReady) {
        onError(Value());
        return;
    }
    // The two queries differ only in "lp", which needs a positive date: -1 leaves it out, and so
    // does NaN, for which the comparison is false.
    const std::string query = lastPaymentDate > 0
                                  ? SettingsService::query({{"id", userId},
                                                            {"l", std::to_string(level)},
                                                            {"type", type.empty() ? _defaultType : type},
                                                            {"it", numberToString(installDate)},
                                                            {"lp", numberToString(lastPaymentDate)}})
                                  : SettingsService::query({{"id", userId},
                                                            {"l", std::to_string(level)},
                                                            {"type", type.empty() ? _defaultType : type},
                                                            {"it", numberToString(installDate)}});
    Log::info("PromotionServerAPI sendRequest", _url, query);
    const auto onBody = [onSuccess](const std::string& body) {
        Ref<PromotionResponseContract> reply;
        // Only the parsing sits inside the try, so an exception thrown by onSuccess is not logged
        // here as a bad reply.
        try {
            reply = make<PromotionResponseContract>(Json::parse(body));
        } catch (const std::exception& error) {
            Log::error("PromotionServerAPI sendRequest error", error.what());
            return;
        }
        Log::info("PromotionServerAPI sendRequest COMPLETE", body.substr(0, 2000));
        // The local Ref owns the reply during this call; a receiver that keeps the pointer takes a
        // Ref of its own, as PromotionSettingsProvider does.
        onSuccess(reply.get());
    };
    const auto onFailure = [onError](const std::string& kind) {
        Log::error(kind == HttpQuery::SECURITY_ERROR ? "PromotionServerAPI sendRequest SECURITY_ERROR"
                                                     : "PromotionServerAPI sendRequest IO_ERROR");
        onError(kind);
    };
    SettingsService::get(_url, query, callback(onBody), callback(onFailure));
}

} // namespace skyrowan
