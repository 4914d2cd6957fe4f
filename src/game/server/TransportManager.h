#pragma once

#include "game/player/contracts/Answer.h"

#include <string>

namespace skyrowan {

/// Has a request answered by the server or by the device, and by the device when the server cannot be reached.
class TransportManager {
public:
    enum class Responder { Default, Server, Device };

    static constexpr const char* LOCAL_RESPONDER_TAG = Answer::LOCAL_TOKEN;

    TransportManager() = delete;

    /// Chooses the default responder by the state of the connection.
    static void setup(bool connectToServer = true);
    static bool isOnline();

    /// The address that the game was started with or is configured for; empty when the device is its own authority.
    static std::string serverAddress();
    static bool hasServer() { return !serverAddress().empty(); }

    /// Writes the method into `params`. The answer waits while the application is in the background. Throws when the
    /// default responder is wanted before `setup`.
    static void sendRequest(const std::string& method, AnswerCallback done, Value params = {},
                            Responder exactResponder = Responder::Default);
};

} // namespace skyrowan
