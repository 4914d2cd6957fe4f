#pragma once

#include "playtest/Verb.h"
#include "playtest/bench/Journeys.h"
#include "playtest/bench/Launches.h"
#include "playtest/bench/Openings.h"
#include "playtest/bench/Rests.h"

namespace skyrowan {

/// Measures scenes. Each is played twice, alike: through the GL driver for the time of a whole frame, and without it
/// for the time that is our own. `start` also launches the game as processes beside the bare floor (`Launches`);
/// `openings`, taken only when named, brings up screens and dialogs and tells their first frames (`Openings`); `rest`,
/// taken only when named too, starts the game in a real window on each screen at rest and reads its cost (`Rests`).
class BenchVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

private:
    std::string _sceneName;
    Launches _launches;
    Openings _openings;
    Rests _rests;
    Journeys _journeys;
    int _watchSeconds = 10;
    int _mapLevel = 8;
    bool _withFloor = false;
};

} // namespace skyrowan
