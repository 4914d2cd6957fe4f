#include "playtest/design/Rhythm.h"

#include <gmock/gmock.h>

#include <random>

namespace skyrowan {
namespace {

using Verdict = Rhythm::Verdict;

TEST(RhythmTest, WilsonsIntervalOfAShareStaysWithinNothingAndAllAndHoldsTheShare) {
    const auto [lowest, highest] = Rhythm::interval({10, 20});
    EXPECT_NEAR(lowest, 0.2993, 1e-4);
    EXPECT_NEAR(highest, 0.7007, 1e-4);
    // Twenty wins of twenty leave room below, and none above.
    const auto [allLowest, allHighest] = Rhythm::interval({20, 20});
    EXPECT_NEAR(allLowest, 20 / (20 + Rhythm::Z * Rhythm::Z), 1e-9);
    EXPECT_DOUBLE_EQ(allHighest, 1);
    EXPECT_EQ(Rhythm::interval({0, 0}), std::pair(0.0, 1.0));
}

TEST(RhythmTest, ARateIsJudgedSureOnlyWhereItsSamplingErrorLeavesTheMarginOnOneSide) {
    struct Case {
        Tally goal;
        double margin;
        Verdict verdict;
    };
    const std::vector<Case> cases{
        {{10, 20}, 0.2, Verdict::Meets},      // clearly above
        {{0, 20}, 0.2, Verdict::Misses},      // clearly below
        {{1, 20}, 0.2, Verdict::Undecided},   // below, but twenty plays cannot tell
        {{6, 20}, 0.2, Verdict::Undecided},   // above, likewise
        {{60, 200}, 0.2, Verdict::Meets},     // the same rate over more plays
        {{20, 20}, 0.9, Verdict::Undecided},  // every play won is not yet nine in ten for sure
        {{40, 40}, 0.9, Verdict::Meets},      // forty are
        {{170, 200}, 0.9, Verdict::Misses},   // 85% over two hundred is not
        {{180, 200}, 0.9, Verdict::Undecided} // on the edge, however long it is played
    };
    for (const Case& one : cases) {
        EXPECT_EQ(Rhythm::atLeast(one.goal, one.margin), one.verdict)
            << one.goal.wins << " of " << one.goal.plays << " against " << one.margin;
    }
}

TEST(RhythmTest, ALeadIsJudgedByTheIntervalOfTheDifferenceOfTwoRates) {
    struct Case {
        Tally goal;
        Tally random;
        Verdict verdict;
    };
    const std::vector<Case> cases{
        {{18, 20}, {2, 20}, Verdict::Meets},        // a lead of 80 points
        {{2, 20}, {10, 20}, Verdict::Misses},       // behind
        {{10, 20}, {4, 20}, Verdict::Undecided},    // 30 points over twenty plays
        {{7, 20}, {4, 20}, Verdict::Undecided},     // 15 points over twenty plays
        {{110, 200}, {40, 200}, Verdict::Meets},    // 35 points over two hundred
        {{70, 200}, {40, 200}, Verdict::Undecided}, // 15 points over two hundred
        {{60, 200}, {40, 200}, Verdict::Misses},    // 10 points over two hundred
        {{80, 200}, {40, 200}, Verdict::Undecided}, // on the margin itself
        {{20, 20}, {0, 20}, Verdict::Meets},        // shares at the ends
        {{4, 20}, {4, 20}, Verdict::Undecided},     // no lead at all, yet twenty plays of each cannot tell
        {{40, 200}, {40, 200}, Verdict::Misses},    // two hundred can
    };
    for (const Case& one : cases) {
        EXPECT_EQ(Rhythm::ahead(one.goal, one.random, Rhythm::CLEAR_STEP), one.verdict)
            << one.goal.wins << " of " << one.goal.plays << " against " << one.random.wins << " of "
            << one.random.plays;
    }
}

Rhythm::Level levelOf(int id, Tally goal, Tally random = {0, 20}, int mostPlays = 0) {
    return {.id = id, .goal = goal, .random = random, .mostPlays = mostPlays};
}

const Rhythm::Judgement& find(const std::vector<Rhythm::Judgement>& judgements, int level, Rhythm::Rule rule) {
    const auto found = std::ranges::find_if(judgements, [&](const Rhythm::Judgement& judgement) {
        return judgement.level == level && judgement.rule == rule;
    });
    EXPECT_NE(found, judgements.end()) << level;
    return *found;
}

TEST(RhythmTest, AnUndecidedRuleWantsMorePlaysOfWhatItComparesUntilItsLevelsHaveHadTheirMost) {
    // 31 leads the random bot by 30 points over twenty plays, and is the hardest, 40 points under the first.
    Rhythm::Episode episode{.number = 3,
                            .levels = {levelOf(30, {18, 20}, {2, 20}, 40), levelOf(31, {10, 20}, {4, 20}, 40),
                                       levelOf(32, {20, 20}, {2, 20}, 40)}};
    std::vector<Rhythm::Judgement> judgements = Rhythm::judge({episode});
    EXPECT_TRUE(find(judgements, 31, Rhythm::Rule::Lead).wantsPlays());
    EXPECT_FALSE(find(judgements, 31, Rhythm::Rule::Lead).isMissed());
    EXPECT_EQ(find(judgements, 31, Rhythm::Rule::Lowest).verdict, Verdict::Meets);
    const Rhythm::Judgement& rise = find(judgements, 31, Rhythm::Rule::Rise);
    EXPECT_EQ(rise.members, (std::vector<Rhythm::Member>{{30, Rhythm::Bot::Goal}, {31, Rhythm::Bot::Goal}}));
    EXPECT_TRUE(rise.wantsPlays());
    // Each bot's plays once, however many rules stand on them.
    using More = std::vector<std::pair<Rhythm::Member, int>>;
    EXPECT_EQ(Rhythm::morePlays({episode}, judgements),
              (More{{{31, Rhythm::Bot::Goal}, 20}, {{31, Rhythm::Bot::Random}, 20}, {{30, Rhythm::Bot::Goal}, 20}}));

    // At its most plays a rule still open is undecided, and missed although its rates meet it.
    episode.levels[0].goal = {35, 40};
    episode.levels[1].goal = {20, 40};
    episode.levels[1].random = {8, 40};
    judgements = Rhythm::judge({episode});
    const Rhythm::Judgement& lead = find(judgements, 31, Rhythm::Rule::Lead);
    EXPECT_TRUE(lead.metByRates);
    EXPECT_TRUE(lead.isUndecided());
    EXPECT_TRUE(lead.isMissed());
    EXPECT_EQ(Rhythm::morePlays({episode}, judgements), More{});

    // A report that plays no level more leaves an open rule to its rates, as measured.
    for (Rhythm::Level& level : episode.levels) {
        level.mostPlays = 0;
    }
    EXPECT_FALSE(find(Rhythm::judge({episode}), 31, Rhythm::Rule::Lead).isMissed());
    EXPECT_EQ(Rhythm::morePlays({episode}, Rhythm::judge({episode})), More{});
}

TEST(RhythmTest, AnEpisodeWhoseFirstLevelIsItsHardestDoesNotRiseHoweverOftenItIsPlayed) {
    const Rhythm::Episode episode{.number = 3,
                                  .levels = {levelOf(30, {8, 20}, {0, 20}, 200), levelOf(31, {9, 20}, {0, 20}, 200)}};
    const std::vector<Rhythm::Judgement> judgements = Rhythm::judge({episode});
    const Rhythm::Judgement& rise = find(judgements, 30, Rhythm::Rule::Rise);
    EXPECT_EQ(rise.verdict, Verdict::Misses);
    EXPECT_TRUE(rise.members.empty());
    // Its breather is the level after it, 31, won once more than it.
    EXPECT_TRUE(find(judgements, 30, Rhythm::Rule::Breather).wantsPlays());
}

/// Plays a level whose true rates are those given as a report would, from twenty plays of each bot until its lead is
/// sure or each has played it its most, and tells whether the lead is missed at the end.
bool leadMissed(double goal, double random, std::mt19937& randomSource) {
    const auto wins = [&](double rate, int plays) {
        return std::binomial_distribution<int>(plays, rate)(randomSource);
    };
    Rhythm::Episode episode{.number = 5,
                            .levels = {levelOf(100, {wins(goal, 20), 20}, {wins(random, 20), 20}, Rhythm::MOST_PLAYS)}};
    for (;;) {
        const std::vector<Rhythm::Judgement> judgements = Rhythm::judge({episode});
        const auto more = Rhythm::morePlays({episode}, judgements);
        if (more.empty()) {
            return find(judgements, 100, Rhythm::Rule::Lead).isMissed();
        }
        for (const auto& [member, count] : more) {
            Tally& tally = member.bot == Rhythm::Bot::Goal ? episode.levels[0].goal : episode.levels[0].random;
            tally = tally + Tally{wins(member.bot == Rhythm::Bot::Goal ? goal : random, count), count};
        }
    }
}

TEST(RhythmTest, ALevelThatMeetsTheLeadIsRarelyCalledMissingAndOneThatMissesItRarelyPassed) {
    struct Case {
        double goal;
        double random;
        /// How often, at most and at least, a thousand runs of the report may call its lead missed.
        double mostMissed;
        double leastMissed;
    };
    // Over twenty plays alone the first of these misses a fifth's lead in about one run of thirty, the second and the
    // third in about one run of nine, and the fourth passes in about two of five.
    const std::vector<Case> cases{
        {0.65, 0.20, 0.02, 0}, // 45 points ahead
        {0.55, 0.20, 0.10, 0}, // 35 points: a margin of 15 over the rule's
        {0.75, 0.40, 0.10, 0}, // the same lead higher up
        {0.35, 0.20, 1, 0.95}, // 15 points: 5 under the rule's
        {0.30, 0.25, 1, 0.99}, // hardly ahead
    };
    std::mt19937 randomSource(87001);
    for (const Case& one : cases) {
        int missed = 0;
        constexpr int RUNS = 1000;
        for (int run = 0; run < RUNS; ++run) {
            missed += leadMissed(one.goal, one.random, randomSource) ? 1 : 0;
        }
        const double share = static_cast<double>(missed) / RUNS;
        EXPECT_LE(share, one.mostMissed) << one.goal << " against " << one.random;
        EXPECT_GE(share, one.leastMissed) << one.goal << " against " << one.random;
    }
}

} // namespace
} // namespace skyrowan
