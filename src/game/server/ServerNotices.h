#pragma once

#include "engine/core/Callback.h"
#include "game/session/Service.h"

#include <string>

namespace skyrowan {

/// What the requests show the player while they run and when they fail: an alert and the two loading lockers. The
/// dialogs that show them stand above the server, and the dialog manager answers it in the game's context; in one not
/// given its answer, nothing shows.
class ServerNotices : public Service {
public:
    /// An alert with the text, and what its closing calls.
    virtual void alert(const std::string& /*text*/, Callback<> /*onClose*/) {}
    virtual void lock() {}
    virtual void unlock() {}
    /// The locker that covers a payment's wait.
    virtual void lockPayment() {}
    virtual void unlockPayment() {}
};

} // namespace skyrowan
