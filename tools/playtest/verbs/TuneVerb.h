#pragma once

#include "engine/core/Value.h"
#include "playtest/Verb.h"
#include "playtest/design/Brief.h"

namespace skyrowan {

/// Plays the proposed boards of an episode with the bots, keeps the board of each level that comes nearest its
/// brief's band, and sets its moves, its stars, its easy variant and its loss count by what it measured.
class TuneVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;

    /// After how many losses the easy variant is played, by the goal bot's rate: five from 16 wins of 20, three
    /// below 7 and in the wizard's fights, four otherwise.
    static int lossCountOf(double goalRate, const Value& level);

    /// A copy of the board to play for its measures. The game lifts a win's score to just above the first star, so a
    /// board that comes with stars, as a shipped level does, would hide what its wins really scored; a level won by
    /// its score keeps the score that wins it, and a jigsaw its stars.
    static Value forMeasuring(const Value& level);

    /// Stars from the goal bot's winning scores: one for every win, two from the median win, the third just under
    /// its best few wins, so that it comes in one to twice as many plays as those few. A level won by its score keeps
    /// the score that wins it as its first star.
    static Value starsOf(const ValueList& lines, const Value& level);

    /// The first star of a level won by its score: the highest score, in steps of a hundred, that the aim's share
    /// of the plays reaches in the level's moves, each play counting with the score it ended at.
    static double firstStarOf(const ValueList& lines, double aim);

    /// Refuses, before anything is played, candidates with a jigsaw whose picture the package lacks, since its plays
    /// would measure a board that no player can see.
    static void requirePictures(const ValueList& candidates, const DriverOptions& options);

    /// Each level with each bot, `plays` times with the seed counting up, each play in a process of its own; the
    /// lines by level, then bot, then play.
    static std::vector<std::vector<ValueList>> playAll(const ValueList& levels, const std::vector<std::string>& bots,
                                                       int plays, int jobs, const DriverOptions& options,
                                                       Report& report);

    /// Refuses the brief, naming every line of those slots and why: a line that no bot wins is a fault of its
    /// brief, which the tuner must not write as a level.
    static void refuseNeverWon(const Brief& brief, const std::vector<int>& slots, const std::string& why);

    /// Tells and refuses what the campaign's rules refuse of the tuned levels, judged in their episode as it would ship
    /// among the shipped levels, with the rates that their plays measured and, of the episode's levels that the brief
    /// leaves as they ship, the rates of the episode's measures file where one is named. Outside the campaign it only
    /// tells.
    static void refuseWhatTheCampaignRefuses(const Brief& brief, const ValueList& tuned,
                                             const std::vector<std::vector<ValueList>>& results,
                                             const std::string& episodeMeasures, const DriverOptions& options,
                                             Report& report, bool isOutsideCampaign);

private:
    /// The board kept for a level of the brief, the moves that it gets and the goal bot's rate that they predict.
    struct Choice {
        int slot = 0;
        std::size_t candidate = 0;
        int moves = 0;
        double predicted = 0;
        /// For a level won by its score: the score that it asks, which the tuner sets in place of its moves.
        double firstStar = 0;
    };

    /// What a board's plays tell of it: the moves that it would get and the goal bot's rate at them.
    struct Measured {
        int moves = 0;
        double predicted = 0;
        double firstStar = 0;
    };

    /// Of each level, the board whose goal bot's rate comes nearest the band's middle with the fewest moves.
    std::vector<Choice> chooseBoards(const Brief& brief, const ValueList& candidates, const DriverOptions& options,
                                     Report& report) const;
    /// A helper charged by the last move strikes once the moves are out, which a round of sixty moves shows at none
    /// of the fewer counts: a helper's board is played again at each count of moves that a search asks about, and
    /// gets the fewest at which its plays reach the aim, with the rate that they measured there.
    void settleHelpersMoves(const Brief& brief, const ValueList& candidates, const ValueList& boards,
                            const DriverOptions& options, Report& report, std::vector<Measured>& measured) const;
    void writeFiles(const Brief& brief, const ValueList& entries, const ValueList& easyEntries) const;
    std::string _brief;
    std::string _candidates;
    std::string _levels;
    std::string _easy;
    std::string _measures;
    std::string _episodeMeasures;
    int _plays = 20;
    int _jobs = 3;
    bool _outsideCampaign = false;
};

} // namespace skyrowan
