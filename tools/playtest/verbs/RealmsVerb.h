#pragma once

#include "engine/core/Value.h"
#include "playtest/Verb.h"

#include <string>
#include <vector>

namespace skyrowan {

/// Lets a `Traveller` go through one realm of each kind, or through those named, each in a launch of its own: as a
/// player just past the level that opens it, on a day of the realms' cycle on which it runs, from the main map's
/// button to its last level and back with its reward.
class RealmsVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

private:
    /// One realm from a fresh save; it tells of each level as its result shows, and answers with what the player
    /// held before and after.
    Value travel(const DriverOptions& options, const std::string& realm, const std::function<void(const Value&)>& tell);

    std::vector<std::string> _realms;
    /// Several realms go each from a save folder of its own, below the one given.
    bool _savesApart = false;
    std::string _shotsFolder;
};

} // namespace skyrowan
