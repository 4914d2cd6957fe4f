#pragma once

#include "engine/core/EventDispatcher.h"

namespace skyrowan {

/// What the phone knows of its network.
class NetworkState : public EventDispatcher {
public:
    static constexpr auto NETWORK_CHANGE = EventName{"networkChange"};

    static Ref<NetworkState> createLocal();

    virtual bool isConnected() const = 0;
    /// Calls back when it is known whether the internet answers, and whenever that changes.
    virtual void checkReachability(Callback<bool> onStatus) = 0;
};

} // namespace skyrowan
