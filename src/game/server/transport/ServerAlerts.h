#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// Tells the player, and tracking, of a request that the server refused.
class ServerAlerts {
public:
    enum Number { CONNECTION_PROBLEM = 1, UNKNOWN, UNKNOWN_SERVER_ERROR, UNHANDLED, INTERRUPTED, STILL_WAITING };

    ServerAlerts() = delete;

    static void showErrorAlert(Number number);
    static void reportRefusal(const Value& reply);

    static bool isRefusal(const Value& reply);
    /// A refusal after which no request may be sent.
    static bool isFatal(const Value& reply);
    static bool isAlertMuted(const Value& reply);
    static bool isPleaseTryAgainError(const Value& reply);
    /// True for the one refusal whose alert closes *without* reloading the page.
    static bool isAlertLeadsToReload(const Value& reply);
};

} // namespace skyrowan
