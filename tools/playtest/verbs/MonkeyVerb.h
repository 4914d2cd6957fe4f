#pragma once

#include "playtest/Verb.h"

#include <string>

namespace skyrowan {

/// Taps, swipes, goes back, minimises and restores at random, until its time is up or it has quit the game.
class MonkeyVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

private:
    int _minutes = 1;
    std::string _file;
    std::string _range;
    int _boosters = 0;
    bool _bonus = false;
    bool _farm = false;
    bool _mapExtras = false;
    std::string _realm;
};

} // namespace skyrowan
