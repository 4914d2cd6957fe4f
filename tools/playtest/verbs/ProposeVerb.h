#pragma once

#include "playtest/Verb.h"
#include "playtest/design/Brief.h"
#include "playtest/design/CampaignRules.h"

#include <vector>

namespace skyrowan {

struct HostOptions;

/// The shipped campaign around a brief, by which its levels are judged: the episodes before its own and after it, and
/// the levels of its own episode that the brief leaves as they ship.
struct CampaignAround {
    std::vector<LevelTraits> earlier;
    std::vector<LevelTraits> later;
    std::vector<LevelTraits> besides;
    int lastEpisode = 0;

    static CampaignAround of(const Brief& brief, int count, const HostOptions& host);
    /// The brief's episode as it would ship with these levels.
    std::vector<LevelTraits> episodeWith(const std::vector<LevelTraits>& levels) const;
    /// Every shipped level that the brief's levels must not repeat.
    std::vector<LevelTraits> others() const;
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
