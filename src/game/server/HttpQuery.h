#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// One request to the game server.
// TODO(server): everything but the switch.
class HttpQuery : public Object {
public:
    static bool unsignedHTTP() { return _unsignedHTTP; }
    static void setUnsignedHTTP(bool on) { _unsignedHTTP = on; }

private:
    static inline bool _unsignedHTTP = false;
};

} // namespace skyrowan
