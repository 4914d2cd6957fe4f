#pragma once

#include "playtest/Verb.h"

namespace skyrowan {

/// Leaves the game on the map as a player would, reads back from the journal the notifications that the game left on
/// the phone, each with its fire time, then comes back and tells whether they were all cancelled.
class NotificationsVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

private:
    int _level = 3;
    int _lives = 5;
    int _nextLife = 0;
    int _away = 0;
};

} // namespace skyrowan
