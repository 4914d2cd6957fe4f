/*
 * Asks the ad settings service for a player's settings and hands the parsed reply to the caller.
 * Setup must supply the address and type first, or update answers with an error and sends nothing.
 * The reply arrives later through callbacks that keep copies of the caller's own.
 */
#include "game/ads/settings/AdServerAPI.h"

#include "engine/core/Json.h"
#include "foundation/Log.h"
#include "game/ads/AdHooks.h"
#include "game/server/HttpQuery.h"
#include "game/server/settings/SettingsService.h"
#include "game/session/Context.h"

namespace skyrowan {

void AdServerAPI::setup(const Value& config) {
    const Value url = config["url"];
    const Value type = config["type"];
    _isReady = !url.isNull() && !type.isNull();
    // An incomplete configuration also clears values from an earlier setup, so half of a new one
    // is never mixed with the old.
    _url = _isReady ? url.toString() : "";
    _type = _isReady ? type.toString() : "";
}

void AdServerAPI::update(const std::string& userId, int level, SuccessCallback onSuccess, ErrorCallback onError) {
    if (!_isReady) {
        // The null value tells this case from the two texts used for failed requests.
        onError(Value());
        return;
    }
    const std::optional<std::string> source = context().get<AdHooks>().installTrafficSource();
    // Each value is escaped as a part of an address, so that an id cannot add fields of its own.
    const std::string query =
        source
            ? SettingsService::query({{"id", userId}, {"type", _type}, {"l", std::to_string(level)}, {"its", *source}})
            : SettingsService::query({{"id", userId}, {"type", _type}, {"l", std::to_string(level)}});
    Log::log("AdServerAPI sendRequest", _url, query);
    const auto onBody = [onSuccess](const std::string& body) {
        try {
            const Value reply = Json::parse(body);
            Log::log("AdServerAPI sendRequest COMPLETE", body);
            onSuccess(reply);
        } catch (const std::exception& error) {
            // A body that does not parse ends here with a log entry, as does an exception thrown
            // by the success callback; the error callback is not called.
            Log::error("AdServerAPI sendRequest error", error.what());
        }
    };
    const auto onFailure = [onError](const std::string& kind) {
        if (!onError) {
            return;
        }
        // Every kind other than a security error is reported as "ioError".
        const bool isSecurity = kind == HttpQuery::SECURITY_ERROR;
        Log::error(isSecurity ? "AdServerAPI sendRequest SECURITY_ERROR" : "AdServerAPI sendRequest IO_ERROR");
        onError(Value(isSecurity ? "securityError" : "ioError"));
    };
    SettingsService::get(_url, query, callback(onBody), callback(onFailure));
}

} // namespace skyrowan
