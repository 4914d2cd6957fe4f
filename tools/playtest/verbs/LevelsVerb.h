#pragma once

#include "engine/core/Value.h"
#include "playtest/Verb.h"
#include "playtest/driver/ChildProcess.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace skyrowan {

class Driver;

/// How a bot plays a level, and where the play is written down as a replay.
struct BotPlay {
    std::string bot = "goal";
    /// Of each booster in stock at the start; the goal bot then uses them now and then.
    int boosters = 0;
    /// The replay's file, when there is one.
    std::filesystem::path record;
    /// The level's file as the replay names it.
    std::string levelFile;
};

/// Lets a bot play levels, each play in a process of its own.
class LevelsVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

    /// The levels of a baked list (the campaign when it is empty) whose ids lie in the range "A-B" or are "A".
    static ValueList readLevels(const std::string& file, const std::string& range, HostOptions host);
    /// One play in this process, which must hold no other game; the line that the verb tells of it.
    static Value play(const Value& level, const DriverOptions& options, const BotPlay& how);

    /// A play of `playLevels`: its seed and how it is played.
    struct Play {
        std::uint32_t seed = 1;
        BotPlay how;
    };
    /// Plays each level `perLevel` times; play `index` is the `index % perLevel`-th of level `index / perLevel`.
    /// The game is launched once for a group of levels, as far as the save is first read, which is where the level
    /// makes a difference; a copy of it for each level goes on from there with that level's save and the seed of its
    /// first play, and each further play is a copy of that game, once it stands on the map, that goes on with its own
    /// seed, as a launch with that seed would. With a renderer, a server or a save folder of the user's, each play
    /// launches the game anew. At most `jobs` groups at a time; outcomes are handed over in order.
    static void playLevels(const ValueList& levels, int perLevel, int jobs, const DriverOptions& options,
                           const std::function<Play(int index)>& playOf,
                           const std::function<void(int index, const ChildProcess::Outcome&)>& onOutcome);

private:
    static Value playEntered(Driver& game, const Value& level, std::uint32_t seed, const BotPlay& how);
    static Value refusal(const std::string& reason);
    static void playShared(const ValueList& levels, int perLevel, int jobs, const DriverOptions& options,
                           const std::function<Play(int index)>& playOf,
                           const std::function<void(int index, const ChildProcess::Outcome&)>& onOutcome);
    /// In a process of its own: the outcomes of levels `first` to `end - 1`, each those of its plays.
    static Value playGroup(const ValueList& levels, int first, int end, int perLevel, const DriverOptions& options,
                           const std::function<Play(int index)>& playOf);

    ValueList chosenLevels(HostOptions host, std::uint32_t seed) const;
    std::string levelFileOf(const HostOptions& host) const;
    static int starsOf(const Value& level);
    void runBonusLevels(const DriverOptions& options, Report& report);
    /// Why the game would leave the level out of its file; none for a level that it plays.
    static std::optional<std::string> problemOf(const Value& level);

    std::string _file;
    std::string _range;
    std::string _bot = "goal";
    std::string _record;
    std::string _bonusRates;
    int _playOns = 0;
    int _plays = 1;
    int _jobs = 1;
    int _random = 0;
    int _boosters = 0;
    bool _render = false;
    bool _farm = false;
};

} // namespace skyrowan
