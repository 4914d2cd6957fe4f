#pragma once

#include "engine/core/EventDispatcher.h"

#include <string>

namespace skyrowan {

/// The connector to a social network.
// TODO(server): everything.
class Social : public EventDispatcher {
public:
    std::string userSocialId() const { return {}; }
};

} // namespace skyrowan
