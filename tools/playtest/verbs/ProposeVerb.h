#pragma once

#include "playtest/Verb.h"

namespace skyrowan {

/// Proposes boards for the level briefs of an episode, refusing the ill-formed ones, for the tuner to play.
class ProposeVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

private:
    std::string _brief;
    std::string _out;
    int _candidates = 2;
};

} // namespace skyrowan
