#pragma once

#include "playtest/Verb.h"

#include <string>

namespace skyrowan {

/// Lets a `Traveller` go from the launch, or from where the save stands, to a level.
class JourneyVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

private:
    std::string _shotsFolder;
    int _lastLevel = 1;
    bool _skipsTutorial = false;
};

} // namespace skyrowan
