#pragma once

#include "playtest/Verb.h"

#include <string>
#include <vector>

namespace skyrowan {

/// Plays replays again, at any size of screen and in any language, and fails at the first move where one goes another
/// way; or records them anew, or writes a replay of touches in moves.
class ReplayVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

private:
    std::vector<std::string> _files;
    int _jobs = 1;
    int _drawEvery = 1;
    bool _render = false;
    bool _unseen = false;
    bool _rerecord = false;
    bool _convert = false;
};

} // namespace skyrowan
