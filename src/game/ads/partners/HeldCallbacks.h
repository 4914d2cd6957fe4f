#pragma once

#include "engine/core/Callback.h"

#include <utility>

namespace skyrowan {

/// The one pending pair of callbacks of a kind of request: a new request of the kind replaces it, so an earlier
/// caller that was not answered never is.
template <class... SuccessArgs>
class HeldCallbacks {
public:
    void hold(Callback<SuccessArgs...> onSuccess, Callback<> onFailure) {
        _onSuccess = std::move(onSuccess);
        _onFailure = std::move(onFailure);
    }
    bool isHeld() const { return _onSuccess || _onFailure; }
    /// Calls the success callback, if any, and drops the pair.
    void succeed(SuccessArgs... arguments) {
        _onFailure = nullptr;
        std::exchange(_onSuccess, nullptr)(arguments...);
    }
    void fail() {
        _onSuccess = nullptr;
        std::exchange(_onFailure, nullptr)();
    }
    /// Calls a callback and keeps the pair held.
    void succeedKeeping(SuccessArgs... arguments) const { _onSuccess(arguments...); }
    void failKeeping() const { _onFailure(); }

private:
    Callback<SuccessArgs...> _onSuccess;
    Callback<> _onFailure;
};

} // namespace skyrowan
