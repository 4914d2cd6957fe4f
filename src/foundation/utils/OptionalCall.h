#pragma once

#include <type_traits>
#include <utility>

namespace skyrowan {

/// Calls a hook that may have been left empty: an empty one does nothing, and answers a default value.
template <class Hook, class... Arguments>
auto callIfSet(const Hook& hook, Arguments&&... arguments) {
    using Answer = decltype(hook(std::forward<Arguments>(arguments)...));
    if (!hook) {
        if constexpr (std::is_void_v<Answer>) {
            return;
        } else {
            return Answer{};
        }
    }
    return hook(std::forward<Arguments>(arguments)...);
}

} // namespace skyrowan
