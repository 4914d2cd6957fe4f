#pragma once

#include "engine/core/Value.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace skyrowan {

/// What one level holds, read from its baked record: the figures that the campaign's rules are about.
struct LevelTraits {
    int id = 0;
    int episode = 0;
    bool isJigsaw = false;
    bool isBoss = false;
    int moves = 0;
    /// What wins it, a name each: "colors", "glass", "score", "drops", "puzzle", "boss", "jigsaw", or the key of a
    /// counted element ("tn", "tc"…); sorted, a colour goal named once however many colours it asks for.
    std::vector<std::string> goals;
    /// Every element, feature, helper and the wizard that the level brings, by the names of the briefs.
    std::set<std::string> mechanics;
    /// Cells that hold something in the way, and of those the cells that hold two kinds of it at once.
    int obstacleCells = 0;
    int stackedCells = 0;
    /// Two kinds in one cell, as "a+b" in the order of their names.
    std::set<std::string> stacks;
    /// Where the board has cells: "I" none, "H" a stopping hole, "." a cell; a jigsaw has none.
    std::string shape;
    /// Each cell's symbols with the plain colours folded into one, column by column from the bottom.
    std::vector<std::string> cells;

    static LevelTraits of(const Value& level);
    /// Two goals or more at once.
    bool isMultiGoal() const { return goals.size() >= 2; }
    bool isBare() const { return !isJigsaw && obstacleCells == 0; }
};

/// The rules that the campaign holds its levels to, judged episode by episode; the generator, the tuner and the
/// campaign's page judge by the same figures.
class CampaignRules {
public:
    /// The hand-made first sky: the rules of depth hold from the next level on.
    static constexpr int LAST_FIRST_SKY_LEVEL = 120;
    static constexpr int MOST_NEW_IN_AN_EPISODE = 3;
    /// No earlier than this episode does the player meet the last mechanic.
    static constexpr int LAST_FIRST_MEETING_FROM = 20;
    static constexpr double LEAST_MULTI_GOAL_SHARE = 0.3;
    /// Obstacle cells a board, on the mean of an episode: about this at the first episode past the first sky,
    /// rising to at least the last figure in the last five episodes.
    static constexpr double FIRST_OBSTACLE_CELLS = 12;
    static constexpr double LAST_OBSTACLE_CELLS = 25;
    /// How far under the rise an episode may lie while it rises.
    static constexpr double OBSTACLE_SLACK = 2;
    static constexpr int LAST_EPISODES = 5;
    static constexpr double LEAST_STACKED_SHARE = 0.3;
    /// Boards that differ in no more cells than this, with the same goal, are one level twice.
    static constexpr int MOST_CELLS_OF_A_CLONE = 5;
    static constexpr double MOST_JIGSAW_RANDOM_RATE = 0.8;
    static constexpr int FEWEST_MOVES = 10;
    static constexpr int BAND_FEWEST_MOVES = 15;
    static constexpr int BAND_MOST_MOVES = 40;
    static constexpr double LEAST_MOVES_BAND_SHARE = 0.8;
    /// The goal bot's mean rate of an episode falls along a line from the first episode past the first sky to the
    /// last, by about this much either way: the noise of a mean of about six hundred plays, and of the tuning.
    static constexpr double FIRST_EPISODE_RATE = 0.7;
    static constexpr double LAST_EPISODE_RATE = 0.55;
    static constexpr double RATE_SLACK = 0.08;
    /// A gentle level, where a mechanic is met first: won at least this often by the goal bot.
    static constexpr double GENTLE_RATE = 0.6;

    /// What the bots' plays measured of a level, where a report played it.
    struct Rates {
        double goal = 0;
        double random = 0;
    };

    /// One episode's figures by the rules, and every rule that it misses.
    struct Episode {
        int number = 0;
        int first = 0;
        int last = 0;
        int levels = 0;
        /// Mechanics that the player meets here for the first time, with the level of each first meeting.
        std::vector<std::pair<std::string, int>> newMechanics;
        /// What the episode brings that no earlier level did; empty where it brings nothing new.
        std::string novelty;
        double multiGoalShare = 0;
        double obstacleCells = 0;
        double stackedShare = 0;
        int bareBoards = 0;
        double movesBandShare = 0;
        /// Levels that give moves (all but the jigsaws), and of those the ones within the band.
        int movedLevels = 0;
        int movesInBand = 0;
        int fewestMoves = 0;
        std::vector<std::pair<int, int>> clones;
        std::optional<double> goalRate;
        std::optional<double> randomRate;
        std::optional<double> jigsawRandomRate;
        /// What the rules ask of its figures, where they ask something of this episode.
        double obstacleTarget = 0;
        std::optional<double> rateTarget;
        std::vector<std::string> misses;
    };

    /// Judges the campaign's levels, in the order of their ids, with the rates that reports measured, by level id.
    /// The campaign's last episode, where its levels stop short of it, tells the rises' ends.
    static std::vector<Episode> judge(const std::vector<LevelTraits>& levels, const std::map<int, Rates>& rates,
                                      int lastEpisode = 0);
    /// The traits of every level of the list, in the order of their ids.
    static std::vector<LevelTraits> traitsOf(const ValueList& levels);
    /// Rules of the whole campaign that no one episode misses alone: when the last first meeting comes.
    static std::vector<std::string> campaignMisses(const std::vector<Episode>& episodes);

    /// The obstacle cells that a board of this episode should hold on the episode's mean.
    /// The episodes are told by the first past the first sky and the campaign's last; none before the first.
    static double obstacleTargetOf(int episode, int firstDeep, int last);
    /// The goal bot's mean that an episode past the first sky should come near.
    static std::optional<double> rateTargetOf(int episode, int firstDeep, int last);
    /// How many cells of two boards differ, plain colours folded; none when their goals differ or either is a jigsaw.
    static std::optional<int> cellsApart(const LevelTraits& one, const LevelTraits& other);
    /// What keeps one level out of the campaign whatever its episode: a bare board past the first sky, a board that
    /// repeats another of the same goal, too few moves once tuned; empty when none does.
    /// What an episode about to join the campaign misses, judged after every level before it: the episode's rules and
    /// each level's against the others. Before it is tuned, what a later episode may still bring (a mechanic mixed
    /// after its first meeting) and what only plays or moves tell is left to the tuner.
    static std::vector<std::string> episodeMisses(const std::vector<LevelTraits>& earlier,
                                                  const std::vector<LevelTraits>& episode,
                                                  const std::vector<LevelTraits>& others,
                                                  const std::map<int, Rates>& rates, int lastEpisode, bool tuned);
    static std::vector<std::string> levelMisses(const LevelTraits& level, const std::vector<LevelTraits>& others,
                                                bool tuned);
};

} // namespace skyrowan
