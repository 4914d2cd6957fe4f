#pragma once

#include "game/session/Service.h"

namespace skyrowan {

/// The server's clock, which whatever dates by the server reads. Its own answer is the device's clock; the launched
/// game answers with the time that the application keeps from the server's replies (`Main::serverTime`).
class ServerClock : public Service {
public:
    virtual ~ServerClock() = default;

    /// Seconds since 1970.
    virtual double seconds();
};

} // namespace skyrowan
