#pragma once

#include "playtest/Verb.h"

#include <string>
#include <vector>

namespace skyrowan {

/// Starts the game with the developers' console switched on, types commands into it one after another, and tells
/// what the console wrote for each; a picture of the screen after each command may be taken.
class ConsoleVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

private:
    std::vector<std::string> _commands;
    std::string _shots;
    std::string _size;
    int _level = 0;
    int _seconds = 1;
};

} // namespace skyrowan
