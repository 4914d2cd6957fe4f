#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// Posts to the social network.
// TODO(social): everything.
class SocialController {
public:
    static void initSocialValidator() {}
};

} // namespace skyrowan
