/*
 * Chooses whether the device or the server answers a request, then hands it to TransportManager.
 * Every route ends in send, and toServerUnlessGuest only picks between the other two, so a player
 * who is no guest still falls back to the device.
 */
#include "game/server/connector/Route.h"

#include "game/player/PlayerIdentity.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"

namespace skyrowan {
namespace {

using Responder = TransportManager::Responder;

void send(Responder responder, const std::string& method, AnswerCallback done, const Value& given) {
    const Value fields = given.valueOr(Value::map());
    // An "SID" already given is kept. Otherwise it is written into the map itself, so callers
    // should not share one map between requests.
    if (!fields.has("SID")) {
        fields.set("SID", context().get<PlayerIdentity>().lastUserID());
    }
    TransportManager::sendRequest(method, std::move(done), fields, responder);
}

} // namespace

bool Route::isServerInReach() {
    return TransportManager::hasServer() && TransportManager::isOnline();
}

void Route::toDevice(const std::string& method, AnswerCallback done, const Value& fields) {
    send(Responder::Device, method, std::move(done), fields);
}

void Route::toServer(const std::string& method, AnswerCallback done, const Value& fields) {
    send(isServerInReach() ? Responder::Server : Responder::Device, method, std::move(done), fields);
}

void Route::toServerUnlessGuest(const std::string& method, AnswerCallback done, const Value& fields) {
    (context().get<PlayerIdentity>().isGuest() ? toDevice : toServer)(method, std::move(done), fields);
}

} // namespace skyrowan
