#pragma once

#include "engine/core/Json.h"
#include "engine/services/Journal.h"
#include "game/session/Context.h"
#include "support/Harness.h"

namespace skyrowan {

constexpr auto PROGRESS = "progressAnalytics";
constexpr auto EVENTS = "eventAnalytics";

/// What a service was told under an event name, in this run and in earlier ones on the same save.
inline ValueList told(std::string_view service, std::string_view event) {
    ValueList found;
    for (const Value& entry : Host::instance().journal().read()) {
        if (entry["service"] == service && entry["event"] == event) {
            found.push_back(entry["data"]);
        }
    }
    return found;
}

/// Starts the game for a player who has reached level 2. The looks of its screens are not in question here.
inline void boot(Harness& game) {
    game.launchIntoLevel(2);
    game.wait(1);
    for (const std::string& fault : game.faults().take()) {
        EXPECT_THAT(fault, testing::Not(testing::StartsWith(Fault{Fault::Kind::UncaughtError}.toString())));
    }
}

} // namespace skyrowan
