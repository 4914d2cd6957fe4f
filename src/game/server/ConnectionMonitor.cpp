/*
 * Combines the network's connected state with the latest reachability result, which is renewed on
 * a network change.
 */
#include "game/server/ConnectionMonitor.h"

#include "engine/services/NetworkState.h"
#include "engine/services/Services.h"

namespace skyrowan {
namespace {

bool isReachable = false;
unsigned currentCheck = 0;

void startCheck() {
    // The number is raised before asking, so if check 2 starts while 1 is pending, the late answer
    // of 1 is dropped.
    const auto onStatus = [check = ++currentCheck](bool isAvailable) {
        if (check == currentCheck) {
            isReachable = isAvailable;
        }
    };
    Services::get<NetworkState>().checkReachability(callback(onStatus));
}

} // namespace

void ConnectionMonitor::setup() {
    // Listening starts before the first check.
    Services::get<NetworkState>().addEventListener(NetworkState::NETWORK_CHANGE, callback(&startCheck));
    startCheck();
}

bool ConnectionMonitor::isOnline() {
    return Services::get<NetworkState>().isConnected() && isReachable;
}

} // namespace skyrowan
