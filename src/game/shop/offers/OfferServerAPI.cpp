/*
 * Asks the settings service for offers with a single GET and hands the outcome to one of two
 * callbacks. setup() has to supply the address and the default offer type first; update() then
 * builds the query and turns transport failures and unreadable bodies alike into onError.
 */
#include "game/shop/offers/OfferServerAPI.h"

#include "engine/core/Json.h"
#include "foundation/Log.h"
#include "game/server/HttpQuery.h"
#include "game/server/settings/SettingsService.h"

namespace skyrowan {

// Both values must be strings for the client to become ready. The url is kept before the type is
// checked, so url() can be filled while isReady() is still false.
void OfferServerAPI::setup(const Value& config) {
    _isReady = false;
    _url.clear();
    const Value url = config["url"];
    if (!url.isString()) {
        return;
    }
    _url = url.toString();
    const Value type = config["type"];
    if (!type.isString()) {
        return;
    }
    _defaultType = type.toString();
    _isReady = true;
}

void OfferServerAPI::update(const std::string& userId, int lul, const std::string& offerType, SuccessCallback onSuccess,
                            ErrorCallback onError) {
    if (!_isReady) {
        onError(Value());
        if (_url.empty()) {
            return;
        }
    }
    const std::string type = offerType.empty() ? _defaultType : offerType;
    const std::string query =
        SettingsService::query({{"id", userId}, {"type", type}, {"l", std::to_string(lul)}, {"mobile", "true"}});
    const auto onBody = [onSuccess, onError](const std::string& body) {
        Value reply;
        try {
            reply = Json::parse(body);
        } catch (const std::exception& error) {
            // Unanswered, the first request would hold the offers back for the whole run.
            Log::error("OfferServerAPI sendRequest error", error.what());
            onError(HttpQuery::IO_ERROR);
            return;
        }
        // Kept outside the try block, so an exception from the receiver is not taken for a bad
        // body and answered with onError as well.
        onSuccess(reply);
    };
    const auto onFailure = [onError](const std::string& kind) {
        Log::error(kind == HttpQuery::SECURITY_ERROR ? "OfferServerAPI sendRequest SECURITY_ERROR"
                                                     : "OfferServerAPI sendRequest IO_ERROR");
        onError(kind);
    };
    SettingsService::get(_url, query, callback(onBody), callback(onFailure));
}

} // namespace skyrowan
