#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// The requests and gifts of friends.
// TODO(social): everything.
class MessagesMobile {
public:
    static void getNotified() {}
};

} // namespace skyrowan
