#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// Sends the web funnel's events.
// TODO(ads): everything.
class GoogleAnalytic {
public:
    static constexpr auto CATEGORY_FUNNEL = "funnel";
    static constexpr auto EVENT_INIT = "init";
    static constexpr auto EVENT_INSTALL = "install";
    static constexpr auto EVENT_ENTER_GAME = "enter_game";
    static void send(const std::string& /*category*/, const std::string& /*event*/) {}
};

} // namespace skyrowan
