#pragma once

#include "game/player/contracts/Answer.h"

#include <string>

namespace skyrowan {

/// The ways that a request of the mobile connector can take. Each adds the save's "SID" to fields that have none.
class Route {
public:
    Route() = delete;

    /// There is a server, and a network to reach it by.
    static bool isServerInReach();

    static void toDevice(const std::string& method, AnswerCallback done, const Value& fields = {});
    /// To the device while the server is out of reach.
    static void toServer(const std::string& method, AnswerCallback done, const Value& fields = {});
    static void toServerUnlessGuest(const std::string& method, AnswerCallback done, const Value& fields = {});
};

} // namespace skyrowan
