#include "game/shell/device/ConnectionMonitor.h"

#include "engine/services/NetworkState.h"
#include "engine/services/Services.h"
#include "foundation/Log.h"

#include <exception>

namespace skyrowan {
namespace {

bool isReachable = false;
unsigned currentCheck = 0;

void startCheck() {
    const auto onStatus = [check = ++currentCheck](bool isAvailable) {
        if (check == currentCheck) {
            isReachable = isAvailable;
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
    return Services::get<NetworkState>().isConnected() && isReachable;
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
