#pragma once

#include "playtest/Verb.h"

#include <string>
#include <vector>

namespace skyrowan {

/// Plays replays again and fails at the first step where one goes another way; or records them anew.
class ReplayVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

private:
    std::vector<std::string> _files;
    int _jobs = 1;
    int _drawEvery = 1;
    bool _render = false;
    bool _rerecord = false;
};

} // namespace skyrowan
