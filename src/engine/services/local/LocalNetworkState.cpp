/*
 * Switches the simulated connection; each setter stores its flag before dispatching, so that
 * listeners read the new value, and dispatches even when nothing changed.
 */
#include "engine/services/local/LocalNetworkState.h"

namespace skyrowan {

Ref<NetworkState> NetworkState::createLocal() {
    return make<LocalNetworkState>();
}

void LocalNetworkState::setConnected(bool connected) {
    _isConnected = connected;
    dispatch(NETWORK_CHANGE);
}

void LocalNetworkState::setReachable(bool reachable) {
    _isReachable = reachable;
    dispatch(NETWORK_CHANGE);
}

} // namespace skyrowan
