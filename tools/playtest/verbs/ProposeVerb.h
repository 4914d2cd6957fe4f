#pragma once

#include "playtest/Verb.h"
#include "playtest/design/Brief.h"
#include "playtest/design/CampaignRules.h"

#include <vector>

namespace skyrowan {

struct HostOptions;

/// The shipped campaign's levels before an episode and after it, by which its own are judged.
struct CampaignAround {
    std::vector<LevelTraits> earlier;
    std::vector<LevelTraits> later;
    int lastEpisode = 0;

    static CampaignAround of(const Brief& brief, int count, const HostOptions& host);
};

/// Proposes boards for the level briefs of an episode, refusing the ill-formed ones, for the tuner to play.
class ProposeVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

private:
    std::string _brief;
    std::string _out;
    int _candidates = 2;
    bool _outsideCampaign = false;
};

} // namespace skyrowan
