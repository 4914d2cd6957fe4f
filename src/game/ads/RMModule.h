#pragma once

#include <string>

namespace skyrowan {

/// Posts remarketing events.
// TODO(ads): everything.
class RMModule {
public:
    static void callAPI(const std::string& /*eventName*/) {}
};

} // namespace skyrowan
