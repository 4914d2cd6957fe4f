/*
 * Draws the campaign's win rates as pictures and writes one index page around them. The run first
 * reads the tuner's measures of the episode folders, which it cannot do without, and then the
 * tables in their reports, which are optional. Both become Episode values, so the same functions
 * draw them, but the planning bot's rates, the slack and the rhythm come from reports alone.
 * Reports add two sections: the levels as played with their misses, and the campaign's rules by
 * episode. The page grows as one string and is written after the pictures, while misses and means
 * also go to the report.
 */
#include "playtest/verbs/CampaignVerb.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/host/Screenshot.h"
#include "playtest/TextFile.h"
#include "playtest/design/BoardMaker.h"
#include "playtest/design/CampaignRules.h"
#include "playtest/design/CurvePlot.h"
#include "playtest/design/Rhythm.h"
#include "playtest/verbs/LevelsVerb.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace skyrowan {
namespace {

namespace fs = std::filesystem;

// The page refers to the pictures by these bare names, so pictures and page must land in the same
// folder.
constexpr auto PICTURE = "campaign.png";
constexpr auto PLAYED_PICTURE = "played.png";
constexpr auto INDEX = "campaign.md";
constexpr auto RULES_PICTURE = "rules.png";
// The texts of the page name the curves by their colours, so a change to a colour here needs one
// in the wording there.
constexpr std::uint32_t AIM_COLOR = 0x999999;
constexpr std::uint32_t OBSTACLE_COLOR = 0x9a6a2a;
constexpr std::uint32_t STACKED_COLOR = 0x8e3fb0;
constexpr std::uint32_t GOALS_COLOR = 0x2f6fd0;
/// The rules' picture draws obstacle cells a board over this many, so that they share its scale of shares.
constexpr double OBSTACLE_SCALE = 40;
constexpr int PIXELS_AN_EPISODE = 24;
constexpr std::uint32_t GOAL_COLOR = 0x2e9e3e;
constexpr std::uint32_t PLAN_COLOR = 0x2f6fd0;
constexpr std::uint32_t RANDOM_COLOR = 0xd0452f;
constexpr std::uint32_t WHITE = 0xffffff;
constexpr std::uint32_t INK = 0x555555;
/// The plot's own margin, on each side, as `CurvePlot` draws it.
constexpr int PLOT_MARGIN = 24;
// The labels over a plot are placed by this step and PLOT_MARGIN, so both must agree with where
// the plot puts its levels.
constexpr int PIXELS_A_LEVEL = 6;
constexpr int PLOT_HEIGHT = 240;
/// Above each plot, where its episodes' numbers stand.
constexpr int LABEL_HEIGHT = 30;
// The side of one dot in pixels. A digit is then 9 wide and 15 high, which must fit into
// LABEL_HEIGHT.
constexpr int DIGIT_SCALE = 3;

/// Digits of three by five dots, a row of three bits each from the top.
constexpr std::array<std::array<int, 5>, 10> DIGITS{{{7, 5, 5, 5, 7},
                                                     {2, 6, 2, 2, 7},
                                                     {7, 1, 7, 4, 7},
                                                     {7, 1, 7, 1, 7},
                                                     {5, 5, 7, 1, 1},
                                                     {7, 4, 7, 1, 7},
                                                     {7, 4, 7, 5, 7},
                                                     {7, 1, 1, 1, 1},
                                                     {7, 5, 7, 5, 7},
                                                     {7, 5, 7, 1, 7}}};

// The lists run in parallel: one index means the same level in each that is filled. Rates are
// shares from 0 to 1. Episodes read from measures leave plan, slack and rhythm empty.
struct Episode {
    int number = 0;
    std::string theme;
    int plays = 0;
    /// The levels' ids, and the rates of the goal and the random bot, in the order measured.
    std::vector<int> levels;
    std::vector<double> goal;
    std::vector<double> random;
    /// The planning bot's, which only a report's table holds.
    std::vector<double> plan;
    /// Of each level, the share of its moves that the goal bot had left over its wins, which only a report's table
    /// holds; a level that tells no moves left (a jigsaw) has none.
    std::vector<std::optional<double>> slack;
    /// What a report's plays tell of each level, for judging its rhythm: over the table's plays, or over all of them
    /// where the report played a level more; the rates above are those of all the plays.
    Rhythm::Episode rhythm;
};

/// An episode that lists levels, in place of any read before under its number.
void keep(std::map<int, Episode>& byNumber, Episode episode) {
    // An episode without levels does not displace one read earlier. Later code relies on this, as
    // it takes the first and last level of an episode without a test.
    if (!episode.levels.empty()) {
        byNumber[episode.number] = std::move(episode);
    }
}

std::vector<Episode> inOrder(std::map<int, Episode> byNumber) {
    std::vector<Episode> episodes;
    // The map yields the episodes by rising number, whatever order the directory was read in.
    for (auto& [number, episode] : byNumber) {
        episodes.push_back(std::move(episode));
    }
    return episodes;
}

/// Every episode folder's measures, in the order of the episodes; an episode made by hand has none.
std::vector<Episode> readEpisodes(const fs::path& folder) {
    std::map<int, Episode> byNumber;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::path file = entry.path() / "measures.json";
        // Loose files in the folder and folders without measures are passed over.
        if (!entry.is_directory() || !fs::exists(file)) {
            continue;
        }
        const Value measures = readJson(file);
        Episode episode{.number = measures["episode"].toInt(),
                        .theme = measures["theme"].toString(),
                        .plays = measures["plays"].toInt()};
        for (const Value& line : measures["levels"].items()) {
            // The three lists must grow together, one entry for each line.
            episode.levels.push_back(line["level"].toInt());
            episode.goal.push_back(line["goal"].toNumber());
            episode.random.push_back(line["random"].toNumber());
        }
        keep(byNumber, std::move(episode));
    }
    return inOrder(std::move(byNumber));
}

double percentOf(const std::string& cell) {
    // Expects the bare digits that the row's pattern captured: "73" gives 0.73.
    return std::stod(cell) / 100;
}

/// Every episode folder's report, as its table tells the shipped levels' rates over the report's plays: a row
/// `| level | episode | moves | goal | plan | random | ...` with the rates in percent.
std::vector<Episode> readReports(const fs::path& folder) {
    // A row such as "| 14 | 2 | 25 | 80% | 70% | 20% | 7.5 |" is level 14 of episode 2 with 25
    // moves, of which the goal bot kept 7.5. The last cell may be missing or hold a dash, and the
    // row still matches.
    static const std::regex ROW(
        R"(^\| (\d+) \| (\d+) \| (\d+) \| (\d+)% \| (\d+)% \| (\d+)% \|(?: (\d+(?:\.\d+)?|–) \|)?)");
    static const std::regex PLAYS(R"(Win rates over (\d+) plays)");
    // The report's rows of the levels that it played more, each bot's wins of all its plays.
    static const std::regex MORE(R"(^\| (\d+) \| (\d+) of (\d+) \(\d+%\) \| (\d+) of (\d+) \(\d+%\) \|)");
    static const std::regex MOST_PLAYS(R"(had played it (\d+) times)");
    std::map<int, Episode> byNumber;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::path file = entry.path() / "README.md";
        if (!entry.is_directory() || !fs::exists(file)) {
            continue;
        }
        std::ifstream stream(file, std::ios::binary);
        Episode episode;
        std::map<int, std::pair<Tally, Tally>> more;
        int mostPlays = 0;
        std::smatch match;
        for (std::string line; std::getline(stream, line);) {
            // A line is used for the first pattern that it matches. Lines that match none, such as
            // headings and prose, are ignored.
            if (std::regex_search(line, match, PLAYS)) {
                episode.plays = std::stoi(match[1]);
            } else if (std::regex_search(line, match, MOST_PLAYS)) {
                mostPlays = std::stoi(match[1]);
            } else if (std::regex_search(line, match, MORE)) {
                // The row "| 14 | 34 of 40 (85%) | 8 of 40 (20%) |" stores 34 wins of 40 plays for
                // the goal bot and 8 of 40 for the random bot. The percentages are not read.
                more[std::stoi(match[1])] = {{std::stoi(match[2]), std::stoi(match[3])},
                                             {std::stoi(match[4]), std::stoi(match[5])}};
            } else if (std::regex_search(line, match, ROW)) {
                // The episode's number comes from its rows and not from the folder's name.
                episode.number = std::stoi(match[2]);
                episode.levels.push_back(std::stoi(match[1]));
                episode.goal.push_back(percentOf(match[4]));
                episode.plan.push_back(percentOf(match[5]));
                episode.random.push_back(percentOf(match[6]));
                const int moves = std::stoi(match[3]);
                const std::string left = match[7];
                // The moves left become a share of the level's moves: 7.5 of 25 is 0.3. No figure,
                // a dash or a level without moves gives no share, which also keeps the division
                // from a zero.
                episode.slack.push_back(left.empty() || left == "–" || moves <= 0
                                            ? std::nullopt
                                            : std::optional<double>(std::stod(left) / moves));
            }
        }
        // The levels are put together only after the whole file is read, so the number of plays
        // and the rows of extra plays may stand anywhere in it.
        episode.rhythm.number = episode.number;
        for (std::size_t at = 0; at < episode.levels.size(); ++at) {
            const auto tallyOf = [&](double rate) {
                // The table holds rounded percentages, so the wins are rounded back to a whole
                // number: 23% of 30 plays is 6.9, taken as 7.
                return Tally{static_cast<int>(std::lround(rate * episode.plays)), episode.plays};
            };
            Rhythm::Level level{.id = episode.levels[at],
                                .goal = tallyOf(episode.goal[at]),
                                .random = tallyOf(episode.random[at]),
                                .slack = episode.slack[at],
                                .mostPlays = mostPlays};
            // For a level played more, the larger tallies replace those of the table, and the
            // rates that the curves draw follow them. The planning bot's rate stays that of the
            // table.
            if (const auto found = more.find(level.id); found != more.end()) {
                std::tie(level.goal, level.random) = found->second;
                episode.goal[at] = level.goal.rate();
                episode.random[at] = level.random.rate();
            }
            episode.rhythm.levels.push_back(level);
        }
        keep(byNumber, std::move(episode));
    }
    return inOrder(std::move(byNumber));
}

/// A number in the dot digits, its middle at x and its top at y.
void write(Bitmap& picture, int number, int middleX, int top) {
    const std::string digits = std::to_string(number);
    // Three dots for the digit and one for the gap after it.
    constexpr int ADVANCE = 4 * DIGIT_SCALE;
    // The number 12 takes 24 pixels and so starts 12 to the left of the middle.
    const int left = middleX - static_cast<int>(digits.size()) * ADVANCE / 2;
    for (std::size_t index = 0; index < digits.size(); ++index) {
        // The number must not be negative, as a minus sign has no entry and makes at throw.
        const auto& rows = DIGITS.at(digits[index] - '0');
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                // The highest of the three bits is the left dot. A row of 2 sets the middle dot
                // alone, and a row of 5 the two outer ones.
                if ((rows[row] >> (2 - column) & 1) == 0) {
                    continue;
                }
                for (int dy = 0; dy < DIGIT_SCALE; ++dy) {
                    for (int dx = 0; dx < DIGIT_SCALE; ++dx) {
                        picture.setOpaque(left + static_cast<int>(index) * ADVANCE + column * DIGIT_SCALE + dx,
                                          top + row * DIGIT_SCALE + dy, INK);
                    }
                }
            }
        }
    }
}

void copy(const Bitmap& from, Bitmap& to, int top) {
    // Rows that would fall below the target are cut off, and so are pixels beyond its width.
    // Whatever the source does not cover keeps its colour. The top must not be negative.
    for (int y = 0; y < from.height && top + y < to.height; ++y) {
        // Four bytes a pixel, and rows that follow each other without padding.
        const auto row = from.pixels.begin() + static_cast<std::ptrdiff_t>(y) * from.width * 4;
        std::copy(row, row + static_cast<std::ptrdiff_t>(std::min(from.width, to.width)) * 4,
                  to.pixels.begin() + static_cast<std::ptrdiff_t>(top + y) * to.width * 4);
    }
}

int plotWidthFor(std::size_t levels) {
    // There is one step fewer than there are levels: 16 levels take 48 + 15 * 6 = 138 pixels.
    // Counting at least two levels leaves a lone one some width to be drawn in.
    return 2 * PLOT_MARGIN + static_cast<int>(std::max<std::size_t>(levels, 2) - 1) * PIXELS_A_LEVEL;
}

/// One band of episodes: their numbers over their stretches, and below them the plot of both bots.
Bitmap bandOf(std::span<const Episode> episodes, int width) {
    std::vector<double> goal;
    std::vector<double> random;
    std::vector<double> plan;
    std::vector<int> starts;
    for (const Episode& episode : episodes) {
        // The place of the episode's first level in the joined lists: three episodes of 16 levels
        // start at 0, 16 and 32.
        starts.push_back(static_cast<int>(goal.size()));
        goal.insert(goal.end(), episode.goal.begin(), episode.goal.end());
        random.insert(random.end(), episode.random.begin(), episode.random.end());
        plan.insert(plan.end(), episode.plan.begin(), episode.plan.end());
    }
    // The plot is as wide as its own levels need, while the band takes the width of the widest
    // row, so a shorter row ends in white.
    CurvePlot plot(plotWidthFor(goal.size()), PLOT_HEIGHT);
    plot.addSeries({random, RANDOM_COLOR});
    // The planning bot is drawn only if it has a rate for every level of the band. A shorter list
    // would slide its rates under the wrong levels. Episodes from measures have none and skip it.
    if (plan.size() == goal.size()) {
        plot.addSeries({plan, PLAN_COLOR});
    }
    plot.addSeries({goal, GOAL_COLOR});
    // The first episode begins at the plot's edge and gets no line.
    for (std::size_t index = 1; index < starts.size(); ++index) {
        plot.addEpisodeStart(starts[index]);
    }
    Bitmap band = Bitmap::filled(width, LABEL_HEIGHT + PLOT_HEIGHT, WHITE);
    copy(plot.draw(), band, LABEL_HEIGHT);
    for (std::size_t index = 0; index < episodes.size(); ++index) {
        const int first = starts[index];
        const int last = first + static_cast<int>(episodes[index].levels.size()) - 1;
        // Multiplying before halving keeps the half step: levels 16 to 31 give 24 + 47 * 6 / 2 =
        // 165, where halving first would lose 3 pixels.
        const int middle = PLOT_MARGIN + (first + last) * PIXELS_A_LEVEL / 2;
        write(band, episodes[index].number, middle, (LABEL_HEIGHT - 5 * DIGIT_SCALE) / 2);
    }
    return band;
}

Bitmap pictureOf(const std::vector<Episode>& episodes, int episodesARow) {
    // The spans point into the caller's list and copy nothing, so that list must stay unchanged
    // while the picture is drawn.
    std::vector<std::span<const Episode>> bands;
    int width = 0;
    // The number of episodes in a row is the loop's step, so it must be at least 1. With 12 in a
    // row, 40 episodes make rows of 12, 12, 12 and 4.
    for (std::size_t first = 0; first < episodes.size(); first += episodesARow) {
        const std::size_t count = std::min<std::size_t>(episodesARow, episodes.size() - first);
        bands.emplace_back(episodes.data() + first, count);
        std::size_t levels = 0;
        for (const Episode& episode : bands.back()) {
            levels += episode.levels.size();
        }
        // The width is settled over all the rows before the picture is made, because its bands
        // share it.
        width = std::max(width, plotWidthFor(levels));
    }
    Bitmap picture = Bitmap::filled(width, static_cast<int>(bands.size()) * (LABEL_HEIGHT + PLOT_HEIGHT), WHITE);
    for (std::size_t index = 0; index < bands.size(); ++index) {
        copy(bandOf(bands[index], width), picture, static_cast<int>(index) * (LABEL_HEIGHT + PLOT_HEIGHT));
    }
    return picture;
}

double meanOf(const std::vector<double>& rates) {
    double sum = 0;
    for (const double rate : rates) {
        sum += rate;
    }
    // An empty list has the mean 0, which avoids a division by zero.
    return rates.empty() ? 0 : sum / static_cast<double>(rates.size());
}

std::string percent(double rate) {
    return fmt::format("{:.0f}%", rate * 100);
}

/// The episode's line of the index: its means, its hardest level for the goal bot and the one after it.
std::string rowOf(const Episode& episode) {
    // Of equal rates the first counts: 0.9, 0.6, 0.6, 0.8 makes the second level the hardest and
    // the third the one after it. The episode must have a level.
    const auto hardest = std::ranges::min_element(episode.goal) - episode.goal.begin();
    const auto after = static_cast<std::size_t>(hardest) + 1;
    // If the hardest level is the episode's last, the one after it belongs to the next episode,
    // which this row does not know.
    const std::string breather = after < episode.levels.size()
                                     ? fmt::format("{} ({})", episode.levels[after], percent(episode.goal[after]))
                                     : "the next episode's first";
    return fmt::format("| [{0}](episode{0}/README.md) | {1}–{2} | {3} | {4} | {5} ({6}) | {7} |\n", episode.number,
                       episode.levels.front(), episode.levels.back(), percent(meanOf(episode.goal)),
                       percent(meanOf(episode.random)), episode.levels[hardest], percent(episode.goal[hardest]),
                       breather);
}

/// A level's cell in the played index: its id and the goal bot's rate, and where that tells the rhythm, its moves left.
std::string levelCellOf(const Episode& episode, std::size_t index) {
    // The slack is read here without a test of its own, so this relies on judgedBySlack holding
    // only where the levels have one.
    return Rhythm::judgedBySlack(episode.rhythm)
               ? fmt::format("{} ({}, {} of its moves left)", episode.levels[index], percent(episode.goal[index]),
                             percent(*episode.slack[index]))
               : fmt::format("{} ({})", episode.levels[index], percent(episode.goal[index]));
}

/// The episode's line of the played index: the three bots' means, its hardest level and the one after it.
std::string playedRowOf(const Episode& episode) {
    // The choice is left to Rhythm, so the row needs an episode whose rhythm is filled, as
    // readReports does.
    const std::size_t hardest = Rhythm::lastHardestOf(episode.rhythm);
    const std::size_t after = hardest + 1;
    const std::string breather =
        after < episode.levels.size() ? levelCellOf(episode, after) : "the next episode's first";
    return fmt::format("| [{0}](episode{0}/README.md) | {1}–{2} | {3} | {4} | {5} | {6} | {7} |\n", episode.number,
                       episode.levels.front(), episode.levels.back(), percent(meanOf(episode.goal)),
                       percent(meanOf(episode.plan)), percent(meanOf(episode.random)), levelCellOf(episode, hardest),
                       breather);
}

// All that one level misses: a level that breaks several rules has one entry with several texts.
struct Miss {
    int level = 0;
    int episode = 0;
    Tally goal;
    Tally random;
    /// Of each bot, in the report's table.
    int plays = 0;
    std::vector<std::string> rules;
};

/// A rate, and where its report played the level more than the rest, over how many plays.
std::string rateCell(Tally tally, int plays) {
    // With 20 plays in the table, a level won in 34 of 40 plays reads "85% of 40", and one won in
    // 17 of 20 reads "85%".
    return tally.plays > plays ? fmt::format("{} of {}", percent(tally.rate()), tally.plays) : percent(tally.rate());
}

/// The shipped levels that miss what the campaign asks of the goal bot, as measured or left undecided by all the
/// plays that their reports made; a jigsaw, which no bot matches on, is held only to the lowest rate.
std::vector<Miss> missesOf(const std::vector<Episode>& episodes, const std::set<int>& jigsaws) {
    // Copies, so that the jigsaws can be marked without touching the episodes of the caller.
    std::vector<Rhythm::Episode> rhythm;
    std::map<int, const Rhythm::Level*> levels;
    std::map<int, int> plays;
    for (const Episode& episode : episodes) {
        plays[episode.number] = episode.plays;
        rhythm.push_back(episode.rhythm);
        for (Rhythm::Level& level : rhythm.back().levels) {
            level.isJigsaw = jigsaws.contains(level.id);
        }
    }
    // Pointers are taken in a second pass, once the list has stopped growing, so that no later
    // push_back can move the levels they point to.
    for (const Rhythm::Episode& episode : rhythm) {
        for (const Rhythm::Level& level : episode.levels) {
            levels[level.id] = &level;
        }
    }
    std::map<int, Miss> byLevel;
    for (const Rhythm::Judgement& judgement : Rhythm::judge(rhythm)) {
        if (!judgement.isMissed()) {
            continue;
        }
        const Rhythm::Level& level = *levels.at(judgement.level);
        Miss& miss = byLevel[judgement.level];
        // The level's earlier rules are moved into the new value before it is assigned, so a
        // second judgement adds to the list and does not start it anew.
        miss = {.level = level.id,
                .episode = judgement.episode,
                .goal = level.goal,
                .random = level.random,
                .plays = plays[judgement.episode],
                .rules = std::move(miss.rules)};
        // When the rates meet the rule and the judgement is still a miss, the text adds that the
        // plays did not decide it. The rule's text alone would seem to contradict the rates beside
        // it.
        miss.rules.push_back(judgement.metByRates
                                 ? fmt::format("{}, undecided over {} plays", judgement.text, level.mostPlays)
                                 : judgement.text);
    }
    std::vector<Miss> misses;
    for (auto& [level, miss] : byLevel) {
        misses.push_back(std::move(miss));
    }
    return misses;
}

std::string playedIndexOf(const std::vector<Episode>& episodes, const std::set<int>& jigsaws) {
    std::string text = fmt::format(
        "\n## The shipped levels, played\n\n![Win rates of the shipped levels, level by level]({})\n\n"
        "What each episode's report measured of the shipped levels, over its plays of each bot without boosters: "
        "the goal bot in green, the planning bot in blue and the random bot in red, drawn as above.\n\n"
        "| episode | levels | goal bot | planning bot | random bot | hardest for the goal bot | the level after it "
        "|\n|---|---|---|---|---|---|---|\n",
        PLAYED_PICTURE);
    for (const Episode& episode : episodes) {
        text += playedRowOf(episode);
    }
    const std::vector<Miss> misses = missesOf(episodes, jigsaws);
    text += fmt::format(
        "\n### What the campaign asks\n\nOf the goal bot in the reports: levels 1 to {} won in at least {} of the "
        "plays, every level in at least {}, from level {} on at least {} more often than the random bot (a jigsaw "
        "aside), and in every episode a rise, its hardest level at least {} below its first, and a breather after "
        "it, at least {} above it. An episode of the first {} levels alone, which are all to be won, cannot rise "
        "and fall so in its rates: there the goal bot's moves left over its wins, as a share of the level's moves, "
        "tell the rhythm, its hardest level leaving at least {} of its moves fewer than its first and the breather "
        "after it at least {} more (over twenty plays a tenth of the moves is at least as clear a step as a fifth of "
        "the plays between two rates). ",
        Rhythm::FIRST_LEVELS, percent(Rhythm::FIRST_LEVELS_RATE), percent(Rhythm::LOWEST_RATE), Rhythm::LEAD_FROM_LEVEL,
        percent(Rhythm::CLEAR_STEP), percent(Rhythm::CLEAR_STEP), percent(Rhythm::CLEAR_STEP), Rhythm::FIRST_LEVELS,
        percent(Rhythm::CLEAR_SLACK_STEP), percent(Rhythm::CLEAR_SLACK_STEP));
    // One level is enough to look at, because readReports gives every level of an episode the same
    // mostPlays.
    const bool playedMore = std::ranges::any_of(episodes, [](const Episode& episode) {
        return !episode.rhythm.levels.empty() && episode.rhythm.levels.front().mostPlays > 0;
    });
    if (playedMore) {
        text += fmt::format(
            "Where a level's plays left a rule undecided, its margin within the {} intervals of the rates that it "
            "compares, its report played it more, and it is judged on all its plays (their count beside its rates); a "
            "rule still undecided at the report's most plays is missed. ",
            percent(Rhythm::CONFIDENCE));
    }
    if (misses.empty()) {
        return text + "Every level holds to it.\n";
    }
    text += fmt::format("{} it:\n\n| level | episode | goal bot | random bot | misses |\n|---|---|---|---|---|\n",
                        misses.size() == 1 ? "One level misses" : fmt::format("{} levels miss", misses.size()));
    for (const Miss& miss : misses) {
        text += fmt::format("| {} | {} | {} | {} | {} |\n", miss.level, miss.episode, rateCell(miss.goal, miss.plays),
                            rateCell(miss.random, miss.plays), fmt::join(miss.rules, "; "));
    }
    return text;
}

std::string indexOf(const std::vector<Episode>& episodes) {
    std::string text = fmt::format(
        "# The whole campaign\n\n![Win rates of the campaign, level by level]({})\n\n"
        "What the tuner measured when it chose each board and set its moves, from every episode's `measures.json`: "
        "the goal bot's win rate in green and the random bot's in red, level by level without boosters, one band of "
        "episodes to a row, with the episode's number over its stretch and a grey line where an episode begins; the "
        "lines across stand at every fifth of the plays. Levels mended by hand after tuning show the tuner's "
        "measure; each episode's report plays the shipped levels anew. Episodes 1 to 12 were made by hand and have "
        "no measures. `skyrowan-playtest campaign` draws this page again.\n\n"
        "| episode | levels | goal bot | random bot | hardest for the goal bot | the level after it |\n"
        "|---|---|---|---|---|---|\n",
        PICTURE);
    for (const Episode& episode : episodes) {
        text += rowOf(episode);
    }
    return text;
}

std::string shareCell(double share) {
    return percent(share);
}

/// Each episode's figures by the campaign's rules, a line each, and the rules' curves over the episodes.
std::string rulesIndexOf(const std::vector<CampaignRules::Episode>& episodes, const std::vector<std::string>& campaign,
                         const std::map<int, int>& rhythmMisses) {
    // The placeholders are filled in order, so a figure moved in the text must move in the list of
    // arguments too. Constants named twice are passed twice, such as the band of moves, which
    // stands in the last rule and again in the table's head.
    std::string text = fmt::format(
        "\n## The campaign's rules, episode by episode\n\n![The rules' figures, episode by episode]({})\n\n"
        "Episode by episode, from the levels as they ship and the rates of each episode's report: the goal bot's mean "
        "in green and the long rise's aim for it in grey, the obstacle cells of a board over {} in brown, the share of "
        "boards that stack two kinds in a cell in violet and of boards with two goals or more in blue. The rules: no "
        "episode brings more than {} mechanics new to the player, each met first alone (glass aside) on a level that "
        "the goal bot wins in at least {}, and met again later beside something else, and the last first meeting "
        "comes no earlier than episode {}; from level {} on, every episode brings something new, at least {} of the "
        "boards of an episode have two goals or more, obstacle cells rise from about {:.0f} a board to at least {:.0f} "
        "in the last {} episodes (an episode on the way at most {:.0f} under the rise), where at least {} of the "
        "boards stack two kinds in a cell, and no board is bare; the goal bot's mean of an episode lies within {} of "
        "a line from {} to {} at the last {} episodes, and every spike has its breather (the rules above); the last "
        "level is the wizard's fight, the hardest of its episode, on a board of at least {:.0f} obstacle cells with a "
        "stack; no two levels share their goal and their board within {} cells, plain colours folded; the random bot "
        "wins a jigsaw at most {}; no level gives fewer than {} moves and at least {} of them give {} to {}.\n\n"
        "| episode | levels | new | what is new | two goals | obstacle cells (aim) | stacked | bare | moves {}–{} | "
        "fewest moves | repeats | jigsaw, random bot | goal bot (aim) | misses |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n",
        RULES_PICTURE, OBSTACLE_SCALE, CampaignRules::MOST_NEW_IN_AN_EPISODE, percent(CampaignRules::GENTLE_RATE),
        CampaignRules::LAST_FIRST_MEETING_FROM, CampaignRules::LAST_FIRST_SKY_LEVEL + 1,
        percent(CampaignRules::LEAST_MULTI_GOAL_SHARE), CampaignRules::FIRST_OBSTACLE_CELLS,
        CampaignRules::LAST_OBSTACLE_CELLS, CampaignRules::LAST_EPISODES, CampaignRules::OBSTACLE_SLACK,
        percent(CampaignRules::LEAST_STACKED_SHARE), percent(CampaignRules::RATE_SLACK),
        percent(CampaignRules::FIRST_EPISODE_RATE), percent(CampaignRules::LAST_EPISODE_RATE),
        CampaignRules::LAST_EPISODES, CampaignRules::LAST_OBSTACLE_CELLS, CampaignRules::MOST_CELLS_OF_A_CLONE,
        percent(CampaignRules::MOST_JIGSAW_RANDOM_RATE), CampaignRules::FEWEST_MOVES,
        percent(CampaignRules::LEAST_MOVES_BAND_SHARE), CampaignRules::BAND_FEWEST_MOVES,
        CampaignRules::BAND_MOST_MOVES, CampaignRules::BAND_FEWEST_MOVES, CampaignRules::BAND_MOST_MOVES);
    // Counts the episodes with a miss, not the rules missed.
    int missing = 0;
    for (const CampaignRules::Episode& episode : episodes) {
        // A copy, as the line about the rhythm is added for this table alone. The results that run
        // reports keep the list without it.
        std::vector<std::string> misses = episode.misses;
        if (const auto found = rhythmMisses.find(episode.number); found != rhythmMisses.end()) {
            misses.push_back(fmt::format("{} levels miss the rhythm's rules above", found->second));
        }
        missing += misses.empty() ? 0 : 1;
        text += fmt::format(
            "| [{0}](episode{0}/README.md) | {1}–{2} | {3} | {4} | {5} | {6:.1f} ({7}) | {8} | {9} | {10} | {11} | "
            "{12} | {13} | {14} | {15} |\n",
            episode.number, episode.first, episode.last, episode.newMechanics.size(),
            episode.novelty.empty() ? "nothing" : episode.novelty, shareCell(episode.multiGoalShare),
            episode.obstacleCells, episode.obstacleTarget > 0 ? fmt::format("{:.0f}", episode.obstacleTarget) : "–",
            shareCell(episode.stackedShare), episode.bareBoards, shareCell(episode.movesBandShare), episode.fewestMoves,
            episode.clones.size(), episode.jigsawRandomRate ? percent(*episode.jigsawRandomRate) : "–",
            episode.goalRate ? fmt::format("{} ({})", percent(*episode.goalRate),
                                           episode.rateTarget ? percent(*episode.rateTarget) : "–")
                             : "–",
            misses.empty() ? "none" : fmt::format("{}", fmt::join(misses, "; ")));
    }
    // What the campaign misses as a whole is told apart from this count, so it can have a miss
    // even when no episode does.
    text += fmt::format("\n{} of {} episodes miss a rule.", missing, episodes.size());
    if (campaign.empty()) {
        return text + " The whole campaign holds to the rest.\n";
    }
    return text + fmt::format(" Of the whole campaign: {}.\n", fmt::join(campaign, "; "));
}

Bitmap rulesPictureOf(const std::vector<CampaignRules::Episode>& episodes) {
    std::vector<double> goal;
    std::vector<double> aim;
    std::vector<double> obstacles;
    std::vector<double> stacked;
    std::vector<double> goals;
    for (const CampaignRules::Episode& episode : episodes) {
        // An episode without a rate is drawn at 0.
        goal.push_back(episode.goalRate.value_or(0));
        // Without an aim the grey curve takes the goal bot's own rate, so that it does not drop to
        // 0 there.
        aim.push_back(episode.rateTarget.value_or(episode.goalRate.value_or(0)));
        // 26 cells are drawn at 0.65, and boards with 40 or more on average at the top edge.
        obstacles.push_back(std::min(1.0, episode.obstacleCells / OBSTACLE_SCALE));
        stacked.push_back(episode.stackedShare);
        goals.push_back(episode.multiGoalShare);
    }
    const int width =
        2 * PLOT_MARGIN + static_cast<int>(std::max<std::size_t>(episodes.size(), 2) - 1) * PIXELS_AN_EPISODE;
    CurvePlot plot(width, PLOT_HEIGHT);
    plot.addSeries({aim, AIM_COLOR});
    plot.addSeries({obstacles, OBSTACLE_COLOR});
    plot.addSeries({stacked, STACKED_COLOR});
    plot.addSeries({goals, GOALS_COLOR});
    plot.addSeries({goal, GOAL_COLOR});
    Bitmap picture = Bitmap::filled(width, LABEL_HEIGHT + PLOT_HEIGHT, WHITE);
    copy(plot.draw(), picture, LABEL_HEIGHT);
    // Episodes lie 24 pixels apart, which is all that two digits take with their gaps, so every
    // fourth is numbered, starting with the first.
    for (std::size_t index = 0; index < episodes.size(); index += 4) {
        write(picture, episodes[index].number, PLOT_MARGIN + static_cast<int>(index) * PIXELS_AN_EPISODE,
              (LABEL_HEIGHT - 5 * DIGIT_SCALE) / 2);
    }
    return picture;
}

} // namespace

void CampaignVerb::describe(Arguments& arguments) {
    arguments.add("folder", _folder,
                  "The reports' folder, with a folder of its measures and its report for each episode");
    arguments.add("--episodes-a-row", _episodesARow, "How many episodes each band of the picture shows");
    arguments.add("--file", _file, "A baked list of levels, which tells the jigsaws (default: the campaign)");
    arguments.addScreen();
}

void CampaignVerb::run(const DriverOptions& options, Report& report) {
    const std::vector<Episode> episodes = readEpisodes(_folder);
    // Reports alone are not enough: without measures the run stops before it writes a file.
    if (episodes.empty()) {
        throw Error("{} holds no episode's measures.json.", _folder);
    }
    savePng(pictureOf(episodes, _episodesARow), fs::path(_folder) / PICTURE);
    std::string index = indexOf(episodes);
    const std::vector<Episode> played = readReports(_folder);
    // If no report holds a row of levels, the page ends after the tuner's table and the list of
    // levels is not read.
    if (!played.empty()) {
        std::set<int> jigsaws;
        std::vector<LevelTraits> traits;
        // The reports do not tell which levels are jigsaws, so that and the traits for the rules
        // come from the baked list.
        for (const Value& level : LevelsVerb::readLevels(_file, "", options.host)) {
            if (BoardMaker::isJigsaw(level)) {
                jigsaws.insert(level["id"].toInt());
            }
            traits.push_back(LevelTraits::of(level));
        }
        // Puts the traits in the order of the levels' ids before they are judged, whatever order
        // the list had.
        std::ranges::sort(traits, {}, &LevelTraits::id);
        savePng(pictureOf(played, _episodesARow), fs::path(_folder) / PLAYED_PICTURE);
        index += playedIndexOf(played, jigsaws);
        std::map<int, int> rhythmMisses;
        for (const Miss& miss : missesOf(played, jigsaws)) {
            // A miss stands for one level, so this counts levels, even where one of them breaks
            // several rules.
            ++rhythmMisses[miss.episode];
            report.result(
                Value::map({{"level", miss.level}, {"misses", fmt::format("{}", fmt::join(miss.rules, "; "))}}));
        }
        std::map<int, CampaignRules::Rates> rates;
        for (const Episode& episode : played) {
            for (std::size_t at = 0; at < episode.levels.size(); ++at) {
                // Keyed by the level's id, to be joined with the traits. Where a report played a
                // level more, these are the rates over all those plays.
                rates[episode.levels[at]] = {.goal = episode.goal[at], .random = episode.random[at]};
            }
        }
        const std::vector<CampaignRules::Episode> judged = CampaignRules::judge(traits, rates);
        const std::vector<std::string> campaign = CampaignRules::campaignMisses(judged);
        savePng(rulesPictureOf(judged), fs::path(_folder) / RULES_PICTURE);
        index += rulesIndexOf(judged, campaign, rhythmMisses);
        for (const CampaignRules::Episode& episode : judged) {
            report.result(Value::map({{"episode", episode.number},
                                      {"novelty", episode.novelty},
                                      {"rules", fmt::format("{}", fmt::join(episode.misses, "; "))}}));
        }
        for (const std::string& miss : campaign) {
            report.result(Value::map({{"campaign", miss}}));
        }
    }
    // Written last, so an error in a step above leaves the former page as it was. The binary mode
    // keeps the line ends the same on every platform.
    std::ofstream(fs::path(_folder) / INDEX, std::ios::binary) << index;
    // These results tell the tuner's measures and not the reports' rates. The means are rounded to
    // two decimals, so 0.734 is told as 0.73.
    for (const Episode& episode : episodes) {
        report.result(Value::map({{"episode", episode.number},
                                  {"levels", static_cast<int>(episode.levels.size())},
                                  {"goal", std::round(meanOf(episode.goal) * 100) / 100},
                                  {"random", std::round(meanOf(episode.random) * 100) / 100}}));
    }
}

} // namespace skyrowan
