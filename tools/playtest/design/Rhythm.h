#pragma once

#include "engine/core/Value.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skyrowan {

/// What one bot won of its plays of a level.
struct Tally {
    int wins = 0;
    int plays = 0;

    static Tally of(const ValueList& lines);
    double rate() const { return plays > 0 ? static_cast<double>(wins) / plays : 0; }
    Tally operator+(const Tally& other) const { return {wins + other.wins, plays + other.plays}; }
};

/// What the campaign asks of the goal bot's rates in the shipped levels, without boosters: the first levels won
/// nearly always, every level now and then, a clear lead over the random bot, and in every episode a rise to its
/// hardest level and a breather after it. Each rule is judged twice over: by the rates as measured, and by whether
/// their sampling error leaves the rule's margin on one side of them, which tells a level that needs more plays.
class Rhythm {
public:
    static constexpr int FIRST_LEVELS = 10;
    static constexpr double FIRST_LEVELS_RATE = 0.9;
    static constexpr double LOWEST_RATE = 0.2;
    static constexpr int LEAD_FROM_LEVEL = 20;
    /// Clearly above the random bot, and a rise to the hardest level and a breather after it: by four plays of twenty.
    static constexpr double CLEAR_STEP = 0.2;
    /// An episode whose every level is held to the first levels' rate is won nearly always, so its rates cannot rise
    /// or fall by a fifth: its rise and breather are told by the share of its moves that the goal bot has left when
    /// it wins. Over twenty plays a tenth of the moves stands at least as far above the noise of two levels' means as
    /// a fifth of the plays does between two rates.
    static constexpr double CLEAR_SLACK_STEP = 0.1;
    /// How sure a verdict is: the rates' intervals at this confidence, two-sided, lie wholly on one side of the
    /// rule's margin. `Z` is the normal quantile that goes with it.
    static constexpr double CONFIDENCE = 0.95;
    static constexpr double Z = 1.959964;
    /// A level whose verdict its plays leave open is played this many times more by each bot that the rule compares,
    /// and judged again, until each bot has played it `MOST_PLAYS` times in all.
    static constexpr int MORE_PLAYS = 20;
    static constexpr int MOST_PLAYS = 200;

    enum class Verdict { Meets, Misses, Undecided };
    enum class Rule { FirstLevels, Lowest, Lead, Rise, Breather };
    enum class Bot { Goal, Random };

    /// Wilson's score interval of a share of plays at `CONFIDENCE`.
    static std::pair<double, double> interval(Tally tally);
    /// Whether the rate is at least the margin.
    static Verdict atLeast(Tally tally, double margin);
    /// Whether the first rate stands at least the margin above the second: Newcombe's interval of the difference of
    /// two independent shares, made of both shares' Wilson intervals.
    static Verdict ahead(Tally first, Tally second, double margin);

    /// What a report measured of a level.
    struct Level {
        int id = 0;
        bool isJigsaw = false;
        Tally goal;
        Tally random;
        /// The share of its moves that the goal bot had left over its wins; none for a jigsaw.
        std::optional<double> slack;
        /// How many plays of each bot its report would make of it at most, where the report played undecided levels
        /// more; 0 where it played each level as often as the rest.
        int mostPlays = 0;
    };
    struct Episode {
        int number = 0;
        std::vector<Level> levels;
    };
    /// A bot's plays of a level, on which a judgement stands.
    struct Member {
        int level = 0;
        Bot bot = Bot::Goal;
        bool operator<(const Member& other) const { return std::pair(level, bot) < std::pair(other.level, other.bot); }
        bool operator==(const Member& other) const = default;
    };
    /// One rule on one level (the hardest, for a rise and a breather).
    struct Judgement {
        int level = 0;
        int episode = 0;
        Rule rule = Rule::Lowest;
        /// The rule, with what the rates measured where it compares them.
        std::string text;
        /// By the rates as measured.
        bool metByRates = true;
        /// By the rates with their sampling error; a rule told by the moves left is never undecided.
        Verdict verdict = Verdict::Meets;
        /// Every member has had the most plays that its report makes, so that no more will come.
        bool exhausted = false;
        std::vector<Member> members;

        bool isUndecided() const { return verdict == Verdict::Undecided && exhausted; }
        /// Missed as measured, or undecided when no more plays will come.
        bool isMissed() const { return !metByRates || isUndecided(); }
        /// Undecided, and more plays of its members may decide it.
        bool wantsPlays() const { return verdict == Verdict::Undecided && !exhausted; }
    };

    /// Every rule on every level of the episodes, in order; the breather after an episode's last level is the next
    /// episode's first (none after the last episode given).
    static std::vector<Judgement> judge(const std::vector<Episode>& episodes);
    /// The bots' plays that the undecided rules of the judgements stand on, each once, with how many more it may have
    /// now: `MORE_PLAYS`, or fewer up to its level's most plays; none once every rule is sure or has had its most.
    static std::vector<std::pair<Member, int>> morePlays(const std::vector<Episode>& episodes,
                                                         const std::vector<Judgement>& judgements);
    /// Whether the episode's rise and breather are told by the moves that the goal bot has left: every level of it is
    /// among the first, which are all to be won, and it tells the moves left of each.
    static bool judgedBySlack(const Episode& episode);
    /// How easy the episode's level at the index is, by the measure that tells the episode's rise and breather.
    static double easeOf(const Episode& episode, std::size_t index);
    /// The last of the episode's levels that were easiest to fail, so that two hard levels in a row have their
    /// breather after the second.
    static std::size_t lastHardestOf(const Episode& episode);
    /// The rule as the campaign's page names it: "a rise", "a fifth above the random bot"…
    static std::string nameOf(Rule rule);
};

} // namespace skyrowan
