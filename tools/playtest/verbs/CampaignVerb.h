#pragma once

#include "playtest/Verb.h"

#include <string>

namespace skyrowan {

/// Draws the whole campaign's difficulty at a glance from what the tuner measured of each episode: the goal and the
/// random bot's win rates level by level, episode by episode, in one picture beside a short index; and beside it the
/// same of every episode's report, the shipped levels as played, with the levels that miss what the campaign asks.
class CampaignVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

private:
    std::string _folder = "docs/campaign";
    int _episodesARow = 5;
    std::string _file;
};

} // namespace skyrowan
