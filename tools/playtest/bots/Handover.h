#pragma once

#include "engine/host/headless/HeadlessHost.h"
#include "playtest/bots/Traveller.h"

#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace skyrowan {

class Driver;
struct DriverOptions;

/// A play of a journey about to start from its level's start dialog: the level, the plays before it, which seed its
/// bot, and where the game stood in time and chance.
struct JourneyStart {
    int level = 1;
    int plays = 0;
    HeadlessMoment moment;
};

/// Hands a journey over at the starts of some levels, so that a journey in another process can go on from each and
/// play the same plays (`GoingOn`). A handover is a folder named after its level under one folder: the save as it
/// stood at the level's start, that start, and the start of every play after it, which the journey adds as it
/// comes to them. The first start is written last, so that a folder that holds it holds a whole handover.
class HandingOver {
public:
    HandingOver(std::filesystem::path folder, const std::vector<int>& levels);

    /// At the start of a play: hands over when it is one of the levels, and adds the start to each handover so far.
    void atStart(Driver& game, int level, int plays);
    /// Whether a journey has handed over at that level into the folder.
    static bool hasHandedOver(const std::filesystem::path& folder, int level);
    static std::filesystem::path folderOf(const std::filesystem::path& folder, int level);

private:
    std::filesystem::path _folder;
    std::set<int> _levels;
    std::vector<std::filesystem::path> _handedOver;
};

/// Goes on from a handover as the journey that wrote it: from its save, and at the start of each play from where that
/// journey's game stood in time and chance at the same play. A play's start leaves things that the session kept
/// behind its own (the offers that it counts since its launch, a dialog that it shows once) that a fresh process
/// meets otherwise between the plays: taken at each start, the plays stay the same as long as the levels do.
class GoingOn {
public:
    /// Throws, naming the folder, when it holds no whole handover.
    explicit GoingOn(const std::filesystem::path& folder);

    int level() const { return _first.level; }
    /// Puts the handed save into the save folder of a game yet to launch there.
    void putSave(const std::filesystem::path& saveFolder) const;
    /// Sets the launch's clocks to start as far ahead of the first start as the way from the launch to it takes, which
    /// it first goes in a copy of this process, so that the game comes to that start at its very step: a jump of the
    /// running time there would end at once the countdowns that run on it, such as the lives'.
    void startAhead(DriverOptions& launch, const Traveller::Options& travelling) const;
    /// At the start of a play: takes the handing journey's time and chance at the same play, while the plays have
    /// gone as that journey's did. The traveller counts its plays on from the handing journey's.
    void atStart(Driver& game, Traveller& traveller, int level);
    /// Whether it came to the first start.
    bool hasBegun() const { return _hasBegun; }

private:
    std::filesystem::path _folder;
    JourneyStart _first;
    /// By the plays before each.
    std::map<int, JourneyStart> _starts;
    bool _hasBegun = false;
    /// Once a play starts otherwise than the handing journey's, the plays go their own way.
    bool _hasParted = false;
};

} // namespace skyrowan
