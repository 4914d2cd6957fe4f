/*
 * Reads a brief, has a `BoardMaker` propose boards slot by slot, sieves them by the campaign's
 * rules and writes the accepted ones as one JSON list. An accepted board joins the levels that
 * later proposals are compared with, so the order of the slots bears on what is accepted. The
 * first board of each slot stands for it when the episode is judged as a whole, and the output
 * file is opened only once that judgement has passed. Outside a campaign there are no levels
 * around and neither judgement counts.
 */
#include "playtest/verbs/ProposeVerb.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "playtest/design/BoardMaker.h"
#include "playtest/design/CampaignRules.h"
#include "playtest/verbs/LevelsVerb.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>

namespace skyrowan {
namespace {

/// Proposals that the campaign's rules refuse are tried again, up to this many times a wanted candidate.
constexpr int MOST_TRIES_A_CANDIDATE = 10;

} // namespace

void ProposeVerb::describe(Arguments& arguments) {
    arguments.add("brief", _brief, "The episode's brief");
    arguments.require("brief");
    arguments.add("--out", _out, "Where the candidates go, for the tuner");
    arguments.require("--out");
    arguments.add("--candidates", _candidates, "Boards proposed for each level");
    arguments.addFlag("--outside-campaign", _outsideCampaign,
                      "The brief's levels are no campaign's (a realm's, a test's): the campaign's rules do not hold");
}

// The brief's levels take the ids from `firstId` on, and shipped levels under those ids are
// dropped as replaced: a first id of 41 and a count of 5 leave out 41 to 45.
CampaignAround CampaignAround::of(const Brief& brief, int count, const HostOptions& host) {
    CampaignAround around;
    const int last = brief.firstId + count - 1;
    for (const LevelTraits& level : CampaignRules::traitsOf(LevelsVerb::readLevels("", "", host))) {
        // Counted before the skip below, so that an episode still counts when the brief replaces
        // every level of it.
        around.lastEpisode = std::max(around.lastEpisode, level.episode);
        if (level.id >= brief.firstId && level.id <= last) {
            continue;
        }
        auto& group = level.episode < brief.episode   ? around.earlier
                      : level.episode > brief.episode ? around.later
                                                      : around.besides;
        group.push_back(level);
    }
    return around;
}

std::vector<LevelTraits> CampaignAround::episodeWith(const std::vector<LevelTraits>& levels) const {
    std::vector<LevelTraits> episode = besides;
    episode.insert(episode.end(), levels.begin(), levels.end());
    // The kept levels may lie before, between or after the brief's, and joining the lists alone
    // would not give the order of play.
    std::ranges::sort(episode, {}, &LevelTraits::id);
    return episode;
}

std::vector<LevelTraits> CampaignAround::others() const {
    std::vector<LevelTraits> all = earlier;
    all.insert(all.end(), besides.begin(), besides.end());
    all.insert(all.end(), later.begin(), later.end());
    return all;
}

void ProposeVerb::run(const DriverOptions& options, Report& report) {
    const Brief brief = Brief::read(_brief);
    BoardMaker maker(brief, options.seed);
    const CampaignAround around =
        _outsideCampaign ? CampaignAround{} : CampaignAround::of(brief, std::ssize(brief.levels), options.host);
    std::vector<LevelTraits> others = around.others();
    const Value all = Value::list();
    // The first board of each line, which the episode's rules judge as a whole.
    std::vector<LevelTraits> firsts;
    for (int slot = 0; slot < std::ssize(brief.levels); ++slot) {
        int made = 0;
        std::vector<std::string> refused;
        // A slot where the maker finds nothing must still end, so an attempt without a board
        // counts too: two wanted candidates allow 20 attempts.
        for (int attempt = 0; made < _candidates && attempt < _candidates * MOST_TRIES_A_CANDIDATE; ++attempt) {
            const std::optional<Candidate> candidate = maker.propose(slot);
            if (!candidate) {
                continue;
            }
            // A board that repeats another of the campaign, or stands bare where boards deepen, is another try.
            const LevelTraits traits = LevelTraits::of(candidate->level);
            if (const auto misses = CampaignRules::levelMisses(traits, others, false);
                !_outsideCampaign && !misses.empty()) {
                // Holds the misses of the latest refused board, not a sum over the attempts.
                refused = misses;
                continue;
            }
            if (made == 0) {
                firsts.push_back(traits);
            }
            ++made;
            // From here on, later candidates of this slot and of the slots after it are held
            // against this board.
            others.push_back(traits);
            all.push(Value::map(
                {{"slot", slot},
                 {"grid", BoardMaker::isJigsaw(candidate->level) ? Value::list()
                                                                 : Value(BoardMaker::gridRows(candidate->cells))},
                 {"level", candidate->level}}));
        }
        report.result(Value::map({{"level", brief.firstId + slot}, {"candidates", made}}));
        // An empty slot is a fault but does not stop the others; it adds nothing to `firsts`, so
        // the episode is judged without it.
        if (made == 0) {
            report.faults({fmt::format("no sound board for level {}{}", brief.firstId + slot,
                                       refused.empty() ? "" : fmt::format(": {}", fmt::join(refused, "; ")))},
                          options.seed);
        }
    }
    const std::vector<std::string> misses =
        _outsideCampaign ? std::vector<std::string>()
                         : CampaignRules::episodeMisses(around.earlier, around.episodeWith(firsts), around.later, {},
                                                        around.lastEpisode, false);
    // Thrown before the stream below opens the file, which would empty it: candidates of an
    // earlier run survive a refusal.
    if (!misses.empty()) {
        throw Error("Nothing was written: the brief's boards miss what the campaign asks:\n  {}",
                    fmt::format("{}", fmt::join(misses, "\n  ")));
    }
    std::ofstream(_out, std::ios::binary) << Json::write(all) << "\n";
}

} // namespace skyrowan
