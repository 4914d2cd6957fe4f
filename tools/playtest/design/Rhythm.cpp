/*
 * Judges episodes in two passes over the same tallies: `judge` turns each rule into a judgement,
 * and `morePlays` reads the open ones to tell which bot should play which level again. Every
 * judgement pairs the plain comparison of rates with a verdict, taken from confidence intervals
 * where plays are compared and from the plain answer elsewhere. Nothing is kept between calls, so
 * after more plays the caller passes the enlarged tallies to `judge` again. Rise and breather
 * share one measure of ease per episode, either win rate or moves left.
 */
#include "playtest/design/Rhythm.h"

#include "playtest/design/PlayRates.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace skyrowan {
namespace {

/// Rates a hair apart are one: a share of twenty plays less another may fall a rounding under a step that it meets.
constexpr double TOLERANCE = 1e-9;

// Rounds to whole percents for reading only: 0.896 shows as 90% although it misses a margin of
// 0.9.
std::string percent(double rate) {
    return fmt::format("{:.0f}%", rate * 100);
}

Rhythm::Verdict verdictOf(double lowest, double highest, double margin) {
    if (lowest >= margin - TOLERANCE) {
        return Rhythm::Verdict::Meets;
    }
    return highest < margin - TOLERANCE ? Rhythm::Verdict::Misses : Rhythm::Verdict::Undecided;
}

/// A rule that the moves left tell, or that nothing is measured for: as sure as its figures.
Rhythm::Verdict plainly(bool met) {
    return met ? Rhythm::Verdict::Meets : Rhythm::Verdict::Misses;
}

const Tally& tallyOf(const Rhythm::Level& level, Rhythm::Bot bot) {
    return bot == Rhythm::Bot::Goal ? level.goal : level.random;
}

} // namespace

// Each line counts as a play whatever its outcome, so a refused or failed play lowers the rate.
Tally Tally::of(const ValueList& lines) {
    return {.wins = static_cast<int>(std::ranges::count_if(lines, PlayRates::isWon)),
            .plays = static_cast<int>(lines.size())};
}

// No plays give the whole range from 0 to 1, which leaves any margin inside it undecided. The
// interval stays wide even for a perfect score: 20 wins of 20 give about 0.84 to 1, so a margin of
// 0.9 is still open, while 40 of 40 start at about 0.91 and meet it.
std::pair<double, double> Rhythm::interval(Tally tally) {
    if (tally.plays <= 0) {
        return {0, 1};
    }
    const double plays = tally.plays;
    const double share = tally.rate();
    const double zz = Z * Z;
    const double middle = (share + zz / (2 * plays)) / (1 + zz / plays);
    const double half = Z * std::sqrt(share * (1 - share) / plays + zz / (4 * plays * plays)) / (1 + zz / plays);
    return {std::max(0.0, middle - half), std::min(1.0, middle + half)};
}

Rhythm::Verdict Rhythm::atLeast(Tally tally, double margin) {
    const auto [lowest, highest] = interval(tally);
    return verdictOf(lowest, highest, margin);
}

Rhythm::Verdict Rhythm::ahead(Tally first, Tally second, double margin) {
    const auto [firstLowest, firstHighest] = interval(first);
    const auto [secondLowest, secondHighest] = interval(second);
    const double one = first.rate();
    const double other = second.rate();
    const double lead = one - other;
    // The lead is smallest when the first rate is lower and the second higher than measured, so
    // those two reaches are combined here and the opposite two below. With 16 and 4 wins of 20 the
    // lead is 0.6 and its lower end about 0.29, which meets a step of 0.2.
    const double lowest = lead - std::hypot(one - firstLowest, secondHighest - other);
    const double highest = lead + std::hypot(firstHighest - one, other - secondLowest);
    return verdictOf(lowest, highest, margin);
}

// Only the last level's id is compared, which relies on the levels standing in ascending order of
// id. One level without slack, such as a jigsaw, puts the whole episode back on win rates.
bool Rhythm::judgedBySlack(const Episode& episode) {
    return !episode.levels.empty() && episode.levels.back().id <= FIRST_LEVELS &&
           std::ranges::all_of(episode.levels, [](const Level& level) { return level.slack.has_value(); });
}

double Rhythm::easeOf(const Episode& episode, std::size_t index) {
    const Level& level = episode.levels[index];
    // The dereference holds because `judgedBySlack` has found a slack in every level of the
    // episode.
    return judgedBySlack(episode) ? *level.slack : level.goal.rate();
}

std::size_t Rhythm::lastHardestOf(const Episode& episode) {
    std::size_t hardest = 0;
    for (std::size_t index = 1; index < episode.levels.size(); ++index) {
        // A tie moves on to the later level: eases of 0.5, 0.3 and 0.3 give index 2. An empty
        // episode would give 0, which is no valid index, so callers must rule it out first.
        hardest = easeOf(episode, index) <= easeOf(episode, hardest) ? index : hardest;
    }
    return hardest;
}

std::string Rhythm::nameOf(Rule rule) {
    switch (rule) {
    case Rule::FirstLevels:
        return fmt::format("at least {}", percent(FIRST_LEVELS_RATE));
    case Rule::Lowest:
        return fmt::format("at least {}", percent(LOWEST_RATE));
    case Rule::Lead:
        return fmt::format("{} above the random bot", percent(CLEAR_STEP));
    case Rule::Rise:
        return "a rise";
    case Rule::Breather:
        return "a breather";
    }
    return "";
}

// The episodes must contain every level that the judgements name, or `at` throws. The map points
// into `episodes` and copies no level.
std::vector<std::pair<Rhythm::Member, int>> Rhythm::morePlays(const std::vector<Episode>& episodes,
                                                              const std::vector<Judgement>& judgements) {
    std::map<int, const Level*> levels;
    for (const Episode& episode : episodes) {
        for (const Level& level : episode.levels) {
            levels[level.id] = &level;
        }
    }
    std::set<Member> taken;
    std::vector<std::pair<Member, int>> more;
    for (const Judgement& judgement : judgements) {
        if (!judgement.wantsPlays()) {
            continue;
        }
        for (const Member& member : judgement.members) {
            const Level& level = *levels.at(member.level);
            // A level with `mostPlays` 200 and 190 plays gets 10 more, not 20. With `mostPlays` 0
            // the count is never positive, so nothing is asked for it.
            const int count = std::min(MORE_PLAYS, level.mostPlays - tallyOf(level, member.bot).plays);
            // Two open rules may stand on the same bot and level, such as the lowest rate and the
            // lead; the set lets the first one through and drops the repeat.
            if (count > 0 && taken.insert(member).second) {
                more.emplace_back(member, count);
            }
        }
    }
    return more;
}

// Episodes must come in campaign order, since the breather may look into the next one. Each
// episode yields its levels' rules first, then one rise and one breather, both filed under its
// hardest level.
std::vector<Rhythm::Judgement> Rhythm::judge(const std::vector<Episode>& episodes) {
    std::vector<Judgement> judgements;
    for (std::size_t number = 0; number < episodes.size(); ++number) {
        const Episode& episode = episodes[number];
        if (episode.levels.empty()) {
            continue;
        }
        // What the members' plays tell, and whether more of them may come.
        const auto add = [&](const Level& subject, Rule rule, std::string text, bool met, Verdict verdict,
                             std::vector<std::pair<const Level*, Bot>> members) {
            // `exhausted` starts true and one member with plays still to come clears it. A level
            // with `mostPlays` 0 clears it too, so an open verdict there is not counted as a miss.
            Judgement judgement{.level = subject.id,
                                .episode = episode.number,
                                .rule = rule,
                                .text = std::move(text),
                                .metByRates = met,
                                .verdict = verdict,
                                .exhausted = true};
            for (const auto& [level, bot] : members) {
                judgement.members.push_back({level->id, bot});
                judgement.exhausted =
                    judgement.exhausted && level->mostPlays > 0 && tallyOf(*level, bot).plays >= level->mostPlays;
            }
            judgements.push_back(std::move(judgement));
        };
        for (const Level& level : episode.levels) {
            const double goal = level.goal.rate();
            if (level.id <= FIRST_LEVELS) {
                add(level, Rule::FirstLevels,
                    fmt::format("levels 1 to {} at least {}", FIRST_LEVELS, percent(FIRST_LEVELS_RATE)),
                    goal >= FIRST_LEVELS_RATE - TOLERANCE, atLeast(level.goal, FIRST_LEVELS_RATE),
                    {{&level, Bot::Goal}});
            }
            add(level, Rule::Lowest, fmt::format("every level at least {}", percent(LOWEST_RATE)),
                goal >= LOWEST_RATE - TOLERANCE, atLeast(level.goal, LOWEST_RATE), {{&level, Bot::Goal}});
            // Both bots are members because the error of either can leave the lead open: 12 and 8
            // wins of 20 meet the step by rates, yet the verdict is undecided.
            if (level.id >= LEAD_FROM_LEVEL && !level.isJigsaw) {
                add(level, Rule::Lead,
                    fmt::format("from level {} on, {} above the random bot", LEAD_FROM_LEVEL, percent(CLEAR_STEP)),
                    goal - level.random.rate() >= CLEAR_STEP - TOLERANCE, ahead(level.goal, level.random, CLEAR_STEP),
                    {{&level, Bot::Goal}, {&level, Bot::Random}});
            }
        }
        const std::size_t hardest = lastHardestOf(episode);
        const Level& hard = episode.levels[hardest];
        const Level& first = episode.levels.front();
        const bool bySlack = judgedBySlack(episode);
        // The step must match the measure: a fall in slack from 0.45 to 0.3 is a rise in
        // difficulty by the step of 0.1, but would not be by that of 0.2.
        const double step = bySlack ? CLEAR_SLACK_STEP : CLEAR_STEP;
        const bool rises = easeOf(episode, 0) - easeOf(episode, hardest) >= step - TOLERANCE;
        const std::string rise =
            bySlack ? fmt::format("a rise: the episode's hardest with {} fewer of its moves left than its first "
                                  "level's {}",
                                  percent(step), percent(easeOf(episode, 0)))
                    : fmt::format("a rise: the episode's hardest {} below its first level's {}", percent(step),
                                  percent(easeOf(episode, 0)));
        if (bySlack || hardest == 0) {
            // An episode whose first level is its hardest does not rise, however often it is played.
            add(hard, Rule::Rise, rise, rises, plainly(rises), {});
        } else {
            add(hard, Rule::Rise, rise, rises, ahead(first.goal, hard.goal, step),
                {{&first, Bot::Goal}, {&hard, Bot::Goal}});
        }
        // After an episode's last level its breather is the next episode's first, told by the same measure; one that
        // tells no moves left (a jigsaw) is won by every play and counts as a breather, as does the campaign's end.
        const Level* next = nullptr;
        // This value stands when no episode follows, so the hardest level then has its breather if
        // its ease is at most 0.8 by rates or 0.9 by slack.
        std::optional<double> after = 1.0;
        if (hardest + 1 < episode.levels.size()) {
            next = &episode.levels[hardest + 1];
            after = easeOf(episode, hardest + 1);
        } else if (number + 1 < episodes.size()) {
            const std::vector<Level>& levels = episodes[number + 1].levels;
            next = levels.empty() ? nullptr : &levels.front();
            // The next level is read by this episode's measure, whereas `easeOf` would choose by
            // the next episode's own and could compare a rate with a slack. Only a next episode
            // without levels leaves the value empty.
            after = next == nullptr ? std::nullopt
                    : !bySlack      ? std::optional<double>(next->goal.rate())
                                    : std::optional<double>(next->slack.value_or(1.0));
        }
        if (!after) {
            add(hard, Rule::Breather, "a breather: the next episode's report tells no moves left of its first level",
                false, Verdict::Misses, {});
            continue;
        }
        const bool breathes = *after - easeOf(episode, hardest) >= step - TOLERANCE;
        const std::string breather =
            bySlack ? fmt::format("a breather: the level after the hardest with {} more of its moves left, at {}",
                                  percent(step), percent(*after))
                    : fmt::format("a breather: the level after the hardest {} above it, at {}", percent(step),
                                  percent(*after));
        // Without a next level there is no tally to compare, so this branch also keeps the null
        // pointer from being read below.
        if (bySlack || next == nullptr) {
            add(hard, Rule::Breather, breather, breathes, plainly(breathes), {});
        } else {
            add(hard, Rule::Breather, breather, breathes, ahead(next->goal, hard.goal, step),
                {{next, Bot::Goal}, {&hard, Bot::Goal}});
        }
    }
    return judgements;
}

} // namespace skyrowan
