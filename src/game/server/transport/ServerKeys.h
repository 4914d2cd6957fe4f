#pragma once

#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

/// The secrets by which the game server knows this installation's players: the one that it gave the device with its
/// answer to the device's first request, and each member's, which the social network gives with the profile. The save
/// keeps them in a store of their own, which no change of player clears; nothing logs them.
class ServerKeys {
public:
    static constexpr auto STORE_NAME = "serverKeys";
    /// The fields of a request that carry the secrets of the players it names.
    static constexpr auto KEY_FIELD = "auth_key";
    static constexpr auto DEVICE_KEY_FIELD = "meKey";
    static constexpr auto SOURCE_KEY_FIELD = "sourceKey";

    /// How a player is named here, as the game server names it.
    static std::string member(const std::string& socialId) { return "user:" + socialId; }
    static std::string device(const std::string& deviceId) { return "device:" + deviceId; }

    /// "" when none is kept.
    static std::string of(const std::string& player);
    static void keep(const std::string& player, const std::string& key);

    /// The player whom the request's fields name: the member of "SID", else the device of "me"; "" for neither.
    static std::string playerOf(const Value& fields);
    /// Gives the request the secret of its player, and those of the others whose progress it would take over: the
    /// device of "me" beside a member, and the member of "sourceSID".
    static void addTo(const Value& fields);
    /// Keeps the secret that the server gave the player of the request's fields.
    static void takeFrom(const Value& reply, const std::string& player);
};

} // namespace skyrowan
