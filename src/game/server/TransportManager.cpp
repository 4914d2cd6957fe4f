/*
 * Picks a responder for each request and routes its answer back to the caller. `setup` must run
 * before a request that names no responder, since it stores the default in the session's context.
 * A request that fails is repeated on the device if its method allows that; otherwise the player
 * gets a notice.
 */
#include "game/server/TransportManager.h"

#include "engine/core/Error.h"
#include "engine/host/Host.h"
#include "engine/time/Activity.h"
#include "foundation/Log.h"
#include "foundation/config/MainConfig.h"
#include "game/server/ServerNotices.h"
#include "game/server/connector/ServerAPIMobile.h"
#include "game/server/device/DummyResponder.h"
#include "game/server/transport/BackendResponder.h"
#include "game/session/Context.h"
#include "game/shell/device/ConnectionMonitor.h"
#include "game/shell/texts/Language.h"

namespace skyrowan {
namespace {

using Responder = TransportManager::Responder;

constexpr std::string_view API_PATH = "/v4/api/";

/// The responder that the game in play chose at its setup.
struct Transport {
    /// `Default` until `setup` has chosen.
    Responder defaultResponder = Responder::Default;
};

Transport& transport() {
    return context().one<Transport>();
}

Ref<IResponder> responderFor(Responder wanted) {
    // An explicit wish wins over the stored default. If the result is still `Default`, `setup` has
    // not chosen yet.
    const Responder kind = wanted == Responder::Default ? transport().defaultResponder : wanted;
    if (kind == Responder::Default) {
        throw Error("Invalid responder");
    }
    // Without a server address even a wish for the server is met by the device's responder.
    if (kind == Responder::Server && TransportManager::hasServer()) {
        return make<BackendResponder>();
    }
    return make<DummyResponder>();
}

void fallBackToDevice(const std::string& method, const AnswerCallback& done, const Value& params) {
    if (ServerAPIMobile::isValidOfflineRequestMethod(method)) {
        // Naming the device explicitly keeps the retry from choosing the server again.
        TransportManager::sendRequest(method, done, params, Responder::Device);
    } else {
        context().get<ServerNotices>().alert(Language::getText("payment_unavailable"), {});
    }
}

/// An address that names only the host gets the path of the API.
std::string withApiPath(std::string address) {
    const std::size_t scheme = address.find("://");
    if (scheme == address.npos) {
        return address;
    }
    const std::size_t path = std::min(address.find('/', scheme + 3), address.size());
    return path + 1 < address.size() ? address : address.substr(0, path).append(API_PATH);
}

} // namespace

void TransportManager::setup(bool connectToServer) {
    const bool online = isOnline() && connectToServer;
    Log::info(fmt::format("TransportManager::isWorkingOnline = {}", online));
    // The choice is stored, so a later change of the connection does not alter it until `setup`
    // runs again.
    transport().defaultResponder = online ? Responder::Server : Responder::Device;
}

bool TransportManager::isOnline() {
    return ConnectionMonitor::isOnlineSafely();
}

std::string TransportManager::serverAddress() {
    const std::string& given = context().host().options().serverUrl;
    // The launch option takes precedence over the configuration. If both are empty, the result
    // stays empty, which is what `hasServer` tests.
    return withApiPath(given.empty() ? MainConfig::setting("apiUrl") : given);
}

void TransportManager::sendRequest(const std::string& method, AnswerCallback done, Value params,
                                   Responder exactResponder) {
    const Ref<IResponder> responder = responderFor(exactResponder);
    params = params.valueOr(Value::map());
    params.set("method", method);
    const auto onAnswer = [done](const Value& answer) {
        Activity::whenActive(callback([done, answer] { done(answer); }));
    };
    // The retry reuses `params` with the method already written in, and passes through
    // `sendRequest`, so its answer also waits for the application to be active.
    const auto onError = [method, done, params] { fallBackToDevice(method, done, params); };
    responder->sendRequest(params, callback(onAnswer), callback(onError));
}

} // namespace skyrowan
