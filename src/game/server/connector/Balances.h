#pragma once

#include "engine/core/Value.h"

#include <optional>

namespace skyrowan {

/// The coins and the soft currency, as a synchronisation reports them.
struct Balances {
    static constexpr double NOT_SENT = -1;

    static Balances ofSave();
    /// What was gained offline and has not reached the server.
    static Balances offlineGains();

    /// The balances as the server last told them, kept across launches; none until it has answered this save.
    static std::optional<Balances> knownToServer();
    static void rememberAsKnownToServer(const Balances& balances);

    bool operator==(const Balances&) const = default;

    double coins = NOT_SENT;
    double soft = NOT_SENT;
};

} // namespace skyrowan
