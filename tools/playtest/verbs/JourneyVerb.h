#pragma once

#include "engine/core/Value.h"
#include "playtest/Verb.h"
#include "playtest/bots/Handover.h"
#include "playtest/bots/Traveller.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class Driver;

/// Lets a `Traveller` go from the launch, from where the save stands, or from a save that the game makes at a later
/// level, to a level; on request it closes the game on the way and goes on after a relaunch, which must show the map as
/// it was. At the end each balance must be what the model holds, on the map and in the save. On request it hands over
/// at the start of some levels, so that a journey in another process can go on from there and play the same plays.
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

    /// What disagrees at the end: a balance that the map or the save shows otherwise than the model holds it, or
    /// coins spent by a journey that buys nothing.
    std::vector<std::string> disagreementsIn(const Value& arrival) const;
    Traveller::Options travellerOptions(const DriverOptions& options, const std::string& shotsFolder) const;
    /// Hands over, or goes on from the handover, as the traveller is about to start a level; says how many processor
    /// seconds that took, which are the tool's and not the game's.
    double handOverOrGoOn(Driver& game, Traveller& traveller, int levelId);

    std::string _shotsFolder;
    std::vector<int> _handOverAt;
    std::string _handOverTo;
    std::string _goOnFrom;
    std::optional<HandingOver> _handingOver;
    std::optional<GoingOn> _goingOn;
    int _firstLevel = 1;
    int _firstEpisode = 1;
    int _lastLevel = 1;
    int _relaunchAfter = 0;
    bool _skipsTutorial = false;
    bool _spends = false;
    bool _takesOffers = false;
    bool _mapExtras = false;
};

} // namespace skyrowan
