#pragma once

#include "engine/services/NetworkState.h"

namespace skyrowan {

/// Contacts nobody: it is online from the start, until a test says otherwise.
class LocalNetworkState : public NetworkState {
public:
    bool isConnected() const override { return _isConnected; }
    void checkReachability(Callback<bool> onStatus) override { onStatus(_isReachable); }

    void setConnected(bool connected);
    void setReachable(bool reachable);

private:
    bool _isConnected = true;
    bool _isReachable = true;
};

} // namespace skyrowan
