/*
 * Looks up, stores and attaches the secrets that go with requests. `playerOf` decides whose secret
 * a request needs, `addTo` fills it in from the store, and `takeFrom` stores one that a reply
 * brings.
 */
#include "game/server/transport/ServerKeys.h"

#include "engine/host/Host.h"
#include "engine/host/Store.h"
#include "game/session/Context.h"

namespace skyrowan {
namespace {

Store& store() {
    return context().host().store(ServerKeys::STORE_NAME);
}

void addKey(const Value& fields, const char* field, const std::string& player) {
    if (const std::string key = ServerKeys::of(player); !key.empty()) {
        fields.set(field, key);
    }
}

} // namespace

std::string ServerKeys::of(const std::string& player) {
    return store().get(player).valueOr("").toString();
}

// An empty secret never replaces a kept one, and an unchanged one is not written again.
void ServerKeys::keep(const std::string& player, const std::string& key) {
    if (!player.empty() && !key.empty() && of(player) != key) {
        store().set(player, key);
    }
}

std::string ServerKeys::playerOf(const Value& fields) {
    if (const std::string socialId = fields["SID"].toString(); !socialId.empty()) {
        return member(socialId);
    }
    const std::string deviceId = fields["me"].toString();
    return deviceId.empty() ? "" : device(deviceId);
}

// With "SID" 7 and "me" a, `auth_key` is the secret of "user:7" and `meKey` that of "device:a".
// Without "SID" the device's secret is already `auth_key`. `auth_key` is set even when empty; the
// other two are left out.
void ServerKeys::addTo(const Value& fields) {
    fields.set(KEY_FIELD, of(playerOf(fields)));
    const std::string deviceId = fields["me"].toString();
    if (!deviceId.empty() && !fields["SID"].toString().empty()) {
        addKey(fields, DEVICE_KEY_FIELD, device(deviceId));
    }
    if (const std::string source = fields["sourceSID"].toString(); !source.empty()) {
        addKey(fields, SOURCE_KEY_FIELD, member(source));
    }
}

void ServerKeys::takeFrom(const Value& reply, const std::string& player) {
    // Only a device's secret is taken from a reply; a member's is left as it is.
    if (const Value key = reply[KEY_FIELD]; key.isString() && player.starts_with("device:")) {
        keep(player, key.toString());
    }
}

} // namespace skyrowan
