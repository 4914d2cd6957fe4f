#pragma once

#include "engine/core/Value.h"
#include "playtest/Verb.h"

namespace skyrowan {

/// Lets a bot play levels, each play in a process of its own.
class LevelsVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

    /// The levels of a baked list (the campaign when it is empty) whose ids lie in the range "A-B" or are "A".
    static ValueList readLevels(const std::string& file, const std::string& range, HostOptions host);

private:
    ValueList chosenLevels(HostOptions host, std::uint32_t seed) const;
    Value play(const Value& level, const DriverOptions& options) const;
    static int starsOf(const Value& level);

    std::string _file;
    std::string _range;
    std::string _bot = "goal";
    int _plays = 1;
    int _jobs = 1;
    int _random = 0;
    int _boosters = 0;
    bool _render = false;
};

} // namespace skyrowan
