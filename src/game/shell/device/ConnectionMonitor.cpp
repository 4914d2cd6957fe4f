/*
 * Keeps the latest answer about reachability in the game's context and joins it with the state of
 * the connection. `setup` starts one check at once and another at each network change, while
 * `isOnline` reads the stored answer without waiting for a check.
 */
#include "game/shell/device/ConnectionMonitor.h"
#include "game/session/Context.h"

#include "engine/services/NetworkState.h"
#include "engine/services/Services.h"
#include "foundation/Log.h"

#include <exception>

namespace skyrowan {
namespace {

/// What the game in play last heard of the network, and the check that it waits for.
struct Reachability {
    bool isReachable = false;
    unsigned currentCheck = 0;
};

Reachability& reachability() {
    return context().one<Reachability>();
}

void startCheck() {
    // Each check remembers its own number. If check 2 starts while 1 is still open, a late answer
    // to 1 finds `currentCheck` at 2 and is dropped.
    const auto onStatus = [check = ++reachability().currentCheck](bool isAvailable) {
        if (check == reachability().currentCheck) {
            reachability().isReachable = isAvailable;
        }
    };
    Services::get<NetworkState>().checkReachability(callback(onStatus));
}

} // namespace

void ConnectionMonitor::setup() {
    Services::get<NetworkState>().addEventListener(NetworkState::NETWORK_CHANGE, callback(&startCheck));
    startCheck();
}

bool ConnectionMonitor::isOnline() {
    return Services::get<NetworkState>().isConnected() && reachability().isReachable;
}

bool ConnectionMonitor::isOnlineSafely() {
    bool online = false;
    try {
        online = isOnline();
    } catch (const std::exception& error) {
        Log::log(fmt::format("[ERROR] TransportManager | isOnline {}", error.what()), "error");
    }
    Log::info(fmt::format("isOnline = {}", online));
    return online;
}

} // namespace skyrowan
