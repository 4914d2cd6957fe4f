#pragma once

#include "engine/core/Value.h"
#include "playtest/Verb.h"

#include <functional>
#include <string>

namespace skyrowan {

/// Lets a `Traveller` go from the launch, or from where the save stands, to a level; on request it closes the game on
/// the way and goes on after a relaunch, which must show the map as it was.
class JourneyVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

private:
    /// What the game tracks as gained and spent, to hold the balances against.
    struct Ledger {
        double coinsGot = 0;
        double coinsSpent = 0;
        double softGot = 0;
        double softSpent = 0;
        /// The coins spent, by the reason that was tracked.
        Value coinsSpentOn = Value::map();
        // The tutorial's steps, by how they ended.
        Value stepsDone = Value::list();
        Value stepsSkipped = Value::list();
    };
    /// One launch of the game, from `ledger` on, which tells of each level as its result shows. It answers with the
    /// ledger and what the map shows at its end, and on request also what it showed once it had settled after the
    /// launch.
    Value travel(const DriverOptions& options, int lastLevel, const std::string& shotsFolder, Ledger ledger,
                 bool checksMapAtStart, const std::function<void(const Value&)>& onResult);

    std::string _shotsFolder;
    int _lastLevel = 1;
    int _relaunchAfter = 0;
    bool _skipsTutorial = false;
    bool _spends = false;
    bool _takesOffers = false;
    bool _mapExtras = false;
};

} // namespace skyrowan
