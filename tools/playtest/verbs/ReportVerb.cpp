/*
 * Plays levels with three bots and writes a page with a table, a plot of the win rates and a
 * picture of each board. `run` leads: it plays the levels, sets their stars if asked, builds the
 * table, has `playMore` settle undecided rules, writes the page above the notes kept from the old
 * one, and draws the boards last. The steps share `results`, indexed by level, then by bot in the
 * order of `BOTS`. New stars go into the level values themselves, so they must be set before the
 * table is built.
 */
#include "playtest/verbs/ReportVerb.h"

#include "engine/core/Error.h"
#include "engine/host/Screenshot.h"
#include "playtest/design/BoardMaker.h"
#include "playtest/design/CurvePlot.h"
#include "playtest/design/LevelFile.h"
#include "playtest/design/PlayRates.h"
#include "playtest/design/Rhythm.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/Driver.h"
#include "playtest/verbs/LevelsVerb.h"
#include "playtest/verbs/TuneVerb.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace skyrowan {
namespace {

constexpr int PLOT_WIDTH = 1200;
constexpr int PLOT_HEIGHT = 360;
/// The goals' banner has gone by then, and the board stands alone.
constexpr double SETTLING_SECONDS = 4;
/// Before the wizard's fight, his splash comes over the board as the goals' banner goes, for two seconds.
constexpr double BOSS_SPLASH_SECONDS = 2.5;
constexpr std::uint32_t GOAL_COLOR = 0x2e9e3e;
constexpr std::uint32_t PLAN_COLOR = 0x2f6fd0;
constexpr std::uint32_t RANDOM_COLOR = 0xd0452f;
// The order is relied on by number: results, plot colours and table columns take 0 for the goal
// bot, 1 for the planning bot and 2 for the random bot.
const std::vector<std::string> BOTS{"goal", "plan", "random"};
/// A level played more comes to the jobs in runs of this many plays of a bot.
constexpr int PLAYS_A_RUN = 5;

/// The board's band of a portrait screen, which the level screen keeps whatever its size.
constexpr double BOARD_TOP = 0.3;
constexpr double BOARD_BOTTOM = 0.87;
/// Pictures are shrunk by this much, each pixel the mean of its square.
constexpr int SHRINKING = 2;

/// The board alone, smaller, so that a report of many levels stays light.
Bitmap boardOf(const Bitmap& screen) {
    // A screen of 1080 by 1920 gives the rows 576 to 1669 and a board of 540 by 547. The integer
    // divisions drop an odd last row or column, so the squares below never reach past the band.
    const int top = static_cast<int>(screen.height * BOARD_TOP);
    const int bottom = static_cast<int>(screen.height * BOARD_BOTTOM);
    Bitmap board = Bitmap::filled(screen.width / SHRINKING, (bottom - top) / SHRINKING, 0);
    for (int y = 0; y < board.height; ++y) {
        for (int x = 0; x < board.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < SHRINKING; ++dy) {
                    for (int dx = 0; dx < SHRINKING; ++dx) {
                        // Pixels lie row by row with four bytes each. The four samples of a
                        // channel add up to 1020 at most, so the sum needs an int and its mean
                        // fits a byte again.
                        const int from = ((top + y * SHRINKING + dy) * screen.width + x * SHRINKING + dx) * 4;
                        sum += screen.pixels[from + channel];
                    }
                }
                board.pixels[(y * board.width + x) * 4 + channel] =
                    static_cast<std::uint8_t>(sum / (SHRINKING * SHRINKING));
            }
        }
    }
    return board;
}

// The rhythm compares only these two bots; the planning bot's plays take no part in it.
const char* botOf(Rhythm::Bot bot) {
    return bot == Rhythm::Bot::Goal ? "goal" : "random";
}

std::string verdictOf(const Rhythm::Judgement& judgement) {
    switch (judgement.verdict) {
    case Rhythm::Verdict::Meets:
        return "met";
    case Rhythm::Verdict::Misses:
        return "missed";
    case Rhythm::Verdict::Undecided:
        break;
    }
    return "undecided";
}

// 12 wins in 40 plays read "12 of 40 (30%)".
std::string tallyCell(Tally tally) {
    return fmt::format("{} of {} ({:.0f}%)", tally.wins, tally.plays, 100 * tally.rate());
}

/// The levels' rhythm as the plays tell it, episode by episode in the levels' order.
std::vector<Rhythm::Episode> rhythmOf(const ValueList& levels, const std::vector<std::vector<ValueList>>& results,
                                      int mostPlays) {
    std::vector<Rhythm::Episode> episodes;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const Value& level = levels[index];
        // An episode opens whenever the number differs from the last one's, so the levels must
        // come grouped by episode: the numbers 1, 2, 1 would make three episodes.
        if (episodes.empty() || episodes.back().number != level["e"].toInt()) {
            episodes.push_back({.number = level["e"].toInt()});
        }
        const std::optional<double> left = PlayRates::averageMovesLeft(results[index][0], level);
        const int moves = level["m"].toInt();
        // The slack is the share of its moves that the goal bot has left on average: 6 left of 24
        // give 0.25. It stays empty when there is no average or the level has no count of moves,
        // which also avoids a division by zero.
        episodes.back().levels.push_back({.id = level["id"].toInt(),
                                          .isJigsaw = BoardMaker::isJigsaw(level),
                                          .goal = Tally::of(results[index][0]),
                                          .random = Tally::of(results[index][2]),
                                          .slack = left && moves > 0 ? std::optional(*left / moves) : std::nullopt,
                                          .mostPlays = mostPlays});
    }
    return episodes;
}

/// What a designer wrote below a page that the report wrote before: the report's own part is its heading, its table and
/// the section of more plays after it, and the rest is kept when the page is written again.
std::string notesBelow(const std::filesystem::path& page) {
    // A page that does not exist yet yields no lines, and so no notes.
    std::ifstream file(page, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    const auto isTableRow = [](const std::string& line) { return line.starts_with("|"); };
    const auto isBlank = [](const std::string& line) { return line.empty(); };
    // This must match the start of the table's heading row in `run`. If the two drift apart,
    // nothing is found, the search stands at the end and the designer's notes are not carried
    // over.
    auto at = std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("| level |"); });
    // The inner search passes the rows of the table and the outer one the blank lines after it,
    // which leaves `at` on the next section or at the end.
    at = std::find_if_not(std::find_if_not(at, lines.end(), isTableRow), lines.end(), isBlank);
    // The heading must stay the same as the one that `playMore` writes, or the old section would
    // be taken for notes and kept below the new one.
    if (at != lines.end() && *at == "### Played more") {
        // Its heading, a paragraph and, where a level was played more, a table of them.
        at = std::find_if_not(at + 1, lines.end(), isBlank);
        if (at != lines.end()) {
            // `playMore` puts its whole paragraph on one line, whichever way it ends, so one step
            // passes it. A line break added there would leave part of the old paragraph among the
            // notes.
            ++at;
        }
        at = std::find_if_not(std::find_if_not(at, lines.end(), isBlank), lines.end(), isTableRow);
        at = std::find_if_not(at, lines.end(), isBlank);
    }
    std::string notes;
    for (; at != lines.end(); ++at) {
        notes += *at + "\n";
    }
    return notes;
}

// The counts are looked up by number of stars, from one to three.
std::string starsOf(const ValueList& lines, const Value& stars) {
    const std::vector<int> counts = PlayRates::starsEarned(lines, stars);
    return fmt::format("{} / {} / {}", counts[1], counts[2], counts[3]);
}

} // namespace

void ReportVerb::describe(Arguments& arguments) {
    arguments.add("folder", _folder, "Where the report and its plot go");
    arguments.require("folder");
    arguments.add("--boards", _boards,
                  "Where the board pictures go, linked from the table when inside the folder (default: "
                  "build/boards/ and the folder's name, unlinked)");
    arguments.add("--file", _file, "A baked list of levels (default: the campaign)");
    arguments.add("--levels", _range, "A-B, or one number (default: all)");
    arguments.add("--title", _title, "The report's heading");
    arguments.add("--plays", _plays, "Of each level by each bot");
    arguments.add("--most-plays", _mostPlays,
                  "Play a level whose plays leave a rule of the campaign's rhythm undecided more, with the bots that "
                  "the rule compares, on the seeds after, until it is sure or each has played it this many times "
                  "(0: no more)");
    arguments.add("--jobs", _jobs, "Plays at once");
    arguments.add("--set-stars", _starsFile,
                  "The level file of these levels, whose stars are set again from the goal bot's wins");
    arguments.add("--easy", _easyStarsFile, "With --set-stars: the file of their easy variants, which get the same");
    arguments.addScreen();
}

void ReportVerb::run(const DriverOptions& options, Report& report) {
    const ValueList levels = LevelsVerb::readLevels(_file, _range, options.host);
    const std::filesystem::path boards = boardsFolder();
    // A picture is linked only where it lies beside the report; a folder kept in the sources keeps its text and
    // plot, and its pictures are drawn elsewhere unless they are asked for there.
    const std::filesystem::path linked = boards.lexically_relative(_folder);
    // For the folder `out/report`, pictures in `out/report/boards` give the path `boards` and are
    // linked; those in `build/boards/report` give a path that starts with `..` and are not. The
    // path is empty when one folder is absolute and the other relative, and then there is no link
    // either.
    const bool isLinked = !linked.empty() && *linked.begin() != "..";
    if (!_easyStarsFile.empty() && _starsFile.empty()) {
        throw Error("--easy takes the stars that --set-stars sets: name the levels' file as well.");
    }
    // The list is copied so that the bots can play with other stars while `levels` keeps those
    // that are reported and replaced.
    ValueList played = levels;
    if (!_starsFile.empty()) {
        std::vector<int> ids;
        for (const Value& level : levels) {
            // `setStars` leaves jigsaws as they are, so the files need not hold stars for them.
            if (!BoardMaker::isJigsaw(level)) {
                ids.push_back(level["id"].toInt());
            }
        }
        // Asked before the plays, which take the time, so that a refusal here costs none of them.
        LevelFile::requireStars(starsFiles(), ids);
        // Stars only count what a play scored: played with stars of its own, a win would score no lower than the
        // first star, and the rule could not set a first star under the lowest.
        std::ranges::transform(levels, played.begin(), TuneVerb::forMeasuring);
    }
    const auto results = TuneVerb::playAll(played, BOTS, _plays, _jobs, options, report);
    // Comes before the table is built, since the table counts stars by `level["s"]`, which this
    // step replaces.
    if (!_starsFile.empty()) {
        setStars(levels, results, report);
    }
    CurvePlot plot(PLOT_WIDTH, PLOT_HEIGHT);
    std::vector<CurvePlot::Series> series{{.rgb = GOAL_COLOR}, {.rgb = PLAN_COLOR}, {.rgb = RANDOM_COLOR}};
    std::string table = fmt::format(
        "# {}\n\n![Win rates level by level](curve.png)\n\nWin rates over {} plays of each bot without boosters: "
        "the goal bot in green, the planning bot in blue, the random bot in red; a grey line where an episode "
        "begins; the lines across stand at every fifth of the plays. Moves left and stars (one, two, three) are the "
        "goal bot's, over its wins.\n\n"
        "| level | episode | moves | goal | plan | random | moves left | stars |{}\n"
        "|---|---|---|---|---|---|---|---|{}\n",
        _title.empty() ? "Levels " + _range : _title, _plays, isLinked ? " board |" : "", isLinked ? "---|" : "");
    if (!_starsFile.empty()) {
        // A play meets the same chips whatever its stars, but what its wins score follows them: a report of the
        // levels with the stars that were set tells what a player earns.
        table.insert(table.find("\n\n| level"),
                     " The stars were set from these wins, played with stars of 1, 2 and 3 (a level won by its score "
                     "with its own); played with the stars that were set, a level's wins score otherwise.");
    }
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const Value& level = levels[index];
        // The first level begins an episode too, but needs no line at the very edge of the plot.
        if (index > 0 && level["e"].toInt() != levels[index - 1]["e"].toInt()) {
            plot.addEpisodeStart(static_cast<int>(index));
        }
        const Value line = Value::map({{"level", level["id"]}, {"episode", level["e"]}, {"moves", level["m"]}});
        for (std::size_t bot = 0; bot < BOTS.size(); ++bot) {
            // The plot and the table keep the exact rate; only the reported line is rounded.
            const double rate = PlayRates::winRate(results[index][bot]);
            series[bot].rates.push_back(rate);
            line.set(BOTS[bot], roundToHundredths(rate));
        }
        const std::optional<double> left = PlayRates::averageMovesLeft(results[index][0], level);
        if (left) {
            line.set("movesLeft", roundToHundredths(*left));
        }
        report.result(line);
        // The last rate of each series is this level's, pushed just above. A level without an
        // average of moves left shows a dash instead of a number.
        table += fmt::format(
            "| {} | {} | {} | {:.0f}% | {:.0f}% | {:.0f}% | {} | {} |{}\n", level["id"].toInt(), level["e"].toInt(),
            level["m"].toInt(), 100 * series[0].rates.back(), 100 * series[1].rates.back(),
            100 * series[2].rates.back(), left ? fmt::format("{:.1f}", *left) : "–",
            starsOf(results[index][0], level["s"]),
            isLinked ? fmt::format(" [board]({}/{}.png) |", linked.generic_string(), level["id"].toInt()) : "");
    }
    for (CurvePlot::Series& one : series) {
        plot.addSeries(std::move(one));
    }
    // Gets `played` and not `levels`: the further plays add to the tallies of the first ones, so
    // they have to meet the same stars.
    table += playMore(played, results, options, report);
    std::filesystem::create_directories(_folder);
    std::filesystem::create_directories(boards);
    savePng(plot.draw(), std::filesystem::path(_folder) / "curve.png");
    const std::filesystem::path page = std::filesystem::path(_folder) / "README.md";
    // The notes must be read before the stream below opens the page, since opening it for writing
    // empties it.
    const std::string notes = notesBelow(page);
    std::ofstream(page, std::ios::binary) << table << (notes.empty() ? "" : "\n") << notes;
    // Drawn last, so that the page and the plot are already written if a picture fails.
    pictureBoards(levels, options, report);
}

// Expects plays made with the measuring stars, as `run` arranges, and derives each level's new
// stars from the goal bot's wins. A level that keeps its stars is left out of the map but still
// gets a line with the reason.
void ReportVerb::setStars(const ValueList& levels, const std::vector<std::vector<ValueList>>& results,
                          Report& report) const {
    // The third star should come in one to twice as many plays as the best tenth.
    const int mostThirdStars = 2 * std::max(1, (_plays + 9) / 10);
    std::map<int, Value> stars;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const Value& level = levels[index];
        const ValueList& goal = results[index][0];
        // The third stars under "shippedThirdStars" are these same plays counted by the stars that
        // the level had before, so that old and new can be compared.
        const Value line = Value::map({{"level", level["id"]},
                                       {"shipped", level["s"]},
                                       {"shippedThirdStars", PlayRates::starsEarned(goal, level["s"])[3]},
                                       {"playedStars", TuneVerb::forMeasuring(level)["s"]}});
        if (BoardMaker::isJigsaw(level)) {
            line.set("note", "a jigsaw keeps its stars");
        } else if (PlayRates::winRate(goal) == 0) {
            line.set("note", "no win: it keeps its stars");
        } else {
            const Value set = TuneVerb::starsOf(goal, level);
            const int third = PlayRates::starsEarned(goal, set)[3];
            line.set("stars", set);
            line.set("thirdStars", third);
            // With 20 plays the best tenth is 2, so 1 to 4 third stars pass without a note; with 5
            // plays it is rounded up to 1 and the bound is 2. The note is only a remark, and the
            // stars are set all the same.
            if (third < 1 || third > mostThirdStars) {
                line.set("note", fmt::format("the third star comes in {} of {} plays", third, _plays));
            }
            stars[level["id"].toInt()] = set;
            // This changes the value inside the caller's list, although the reference is const,
            // and that is how the table in `run` comes to count by the new stars.
            level.set("s", set);
        }
        report.result(line);
    }
    // Written once, after the loop, with the same stars for the levels' file and the easy
    // variants' file.
    LevelFile::setStars(starsFiles(), stars);
}

std::string ReportVerb::playMore(const ValueList& levels, const std::vector<std::vector<ValueList>>& results,
                                 const DriverOptions& options, Report& report) const {
    // When the first plays already reach the limit, or it is 0, the page gets no section at all,
    // not even the heading.
    if (_mostPlays <= _plays) {
        return "";
    }
    std::vector<Rhythm::Episode> episodes = rhythmOf(levels, results, _mostPlays);
    // Joins what the bots play with the tallies that the rules judge. The pointers lead into
    // `levels` and `episodes`, so neither list may grow or be reordered while this map is in use.
    std::map<int, std::pair<const Value*, Rhythm::Level*>> byId;
    for (Rhythm::Episode& episode : episodes) {
        for (Rhythm::Level& level : episode.levels) {
            byId[level.id].second = &level;
        }
    }
    for (const Value& level : levels) {
        byId[level["id"].toInt()].first = &level;
    }
    // Remembers each rule that was undecided in some round: once it is sure it no longer asks for
    // plays, yet the table below should still show it.
    std::set<std::pair<int, Rhythm::Rule>> playedFor;
    for (int round = 1;; ++round) {
        // Judged anew in each round, on the tallies that the last round's plays have raised; the
        // loop ends when no bot is granted more plays.
        const std::vector<Rhythm::Judgement> judgements = Rhythm::judge(episodes);
        for (const Rhythm::Judgement& judgement : judgements) {
            if (judgement.wantsPlays()) {
                playedFor.insert({judgement.level, judgement.rule});
            }
        }
        // Each bot's plays of a level that an undecided rule stands on, by how many more it may have.
        std::map<int, std::vector<Rhythm::Member>> wanted;
        for (const auto& [member, more] : Rhythm::morePlays(episodes, judgements)) {
            // Grouped by number because one call of `playLevels` plays all its entries equally
            // often.
            wanted[more].push_back(member);
        }
        if (wanted.empty()) {
            break;
        }
        for (const auto& [more, members] : wanted) {
            // Each bot's plays of a level come in runs of a few, so that a round of one or two levels still plays on
            // every job; a play goes the same way whichever process plays it.
            const int run = more % PLAYS_A_RUN == 0 ? PLAYS_A_RUN : more;
            struct Run {
                Tally* tally;
                std::uint32_t firstSeed;
                Rhythm::Bot bot;
            };
            ValueList played;
            std::vector<Run> runs;
            for (const Rhythm::Member& member : members) {
                auto& [level, rhythm] = byId.at(member.level);
                Tally& tally = member.bot == Rhythm::Bot::Goal ? rhythm->goal : rhythm->random;
                // 40 more plays make eight runs of 5, at the offsets 0, 5 and so on to 35; 12
                // more, which 5 does not divide, make one run of 12.
                for (int offset = 0; offset < more; offset += run) {
                    played.push_back(*level);
                    // Seeds go on after the plays already counted: from seed 1, with 20 plays
                    // behind it, the run at offset 5 starts at 26. The tally is read here, before
                    // this group's own plays raise it.
                    runs.push_back(
                        {&tally, options.seed + static_cast<std::uint32_t>(tally.plays + offset), member.bot});
                }
            }
            const int count = std::ssize(played) * run;
            int ended = 0;
            const auto playOf = [&](int index) {
                // The index counts through the runs one after another: with runs of 5, index 7 is
                // the third play of the second run, on its first seed plus 2.
                const Run& of = runs[index / run];
                return LevelsVerb::Play{.seed = of.firstSeed + static_cast<std::uint32_t>(index % run),
                                        .how = {.bot = botOf(of.bot)}};
            };
            LevelsVerb::playLevels(
                played, run, _jobs, options, playOf, [&](int index, const ChildProcess::Outcome& outcome) {
                    // The pointer leads into `episodes`, so the next round's judgement sees this
                    // play. A play that ended in a fault counts as played and not won: its seed is
                    // then not used again, and the tally still moves towards the limit.
                    Tally& tally = *runs[index / run].tally;
                    tally.wins += !outcome.isFault() && PlayRates::isWon(outcome.result) ? 1 : 0;
                    ++tally.plays;
                    report.faults(outcome.faults, playOf(index).seed);
                    report.progress(fmt::format("round {} of more plays: {} of {}", round, ++ended, count));
                });
        }
    }
    std::string section = fmt::format(
        "\n### Played more\n\nWhere a level's {0} plays left a rule of the campaign's rhythm undecided, its margin "
        "within the {1} intervals of the rates that the rule compares (Wilson's, and Newcombe's of a difference of "
        "two), the bots that the rule compares played it {2} times more at once, on the seeds after their last, "
        "until the rule was sure or each had played it {3} times. ",
        _plays, fmt::format("{:.0f}%", 100 * Rhythm::CONFIDENCE), Rhythm::MORE_PLAYS, _mostPlays);
    // The loop's judgements ended with it, and the table needs the verdicts on the final tallies.
    const std::vector<Rhythm::Judgement> judgements = Rhythm::judge(episodes);
    std::string rows;
    for (const Rhythm::Episode& episode : episodes) {
        for (const Rhythm::Level& level : episode.levels) {
            // Both tallies began at the plays of the first pass, so a level without more than
            // those was not played again.
            if (level.goal.plays <= _plays && level.random.plays <= _plays) {
                continue;
            }
            std::vector<std::string> rules;
            for (const Rhythm::Judgement& judgement : judgements) {
                // A rule judged at one level may compare others, so a level lists each rule it
                // takes part in. One judged elsewhere is named with that level, as in "of 12".
                const bool isMember = std::ranges::any_of(
                    judgement.members, [&](const Rhythm::Member& member) { return member.level == level.id; });
                if (isMember && playedFor.contains({judgement.level, judgement.rule})) {
                    rules.push_back(
                        fmt::format("{}{}: {}", Rhythm::nameOf(judgement.rule),
                                    judgement.level == level.id ? "" : fmt::format(" of {}", judgement.level),
                                    verdictOf(judgement)));
                }
            }
            rows += fmt::format("| {} | {} | {} | {} |\n", level.id, tallyCell(level.goal), tallyCell(level.random),
                                fmt::join(rules, "; "));
            report.result(Value::map({{"level", level.id},
                                      {"goalWins", level.goal.wins},
                                      {"goalPlays", level.goal.plays},
                                      {"randomWins", level.random.wins},
                                      {"randomPlays", level.random.plays}}));
        }
    }
    // The closing sentence joins the paragraph's own line, and the table stands after a blank
    // line; `notesBelow` counts on both to find where the section ends.
    if (rows.empty()) {
        return section + "No level's plays left a rule undecided.\n";
    }
    return section + "Over all their plays:\n\n| level | goal bot | random bot | rules |\n|---|---|---|---|\n" + rows;
}

std::filesystem::path ReportVerb::boardsFolder() const {
    if (!_boards.empty()) {
        return _boards;
    }
    std::filesystem::path folder = std::filesystem::path(_folder).lexically_normal();
    // A folder given as `out/report/` keeps its last slash when normalized, and its file name is
    // then empty. Its parent is `out/report`, so the pictures go to `build/boards/report` with or
    // without the slash.
    if (folder.filename().empty()) {
        folder = folder.parent_path();
    }
    return std::filesystem::path("build") / "boards" / folder.filename();
}

std::vector<std::filesystem::path> ReportVerb::starsFiles() const {
    std::vector<std::filesystem::path> files{_starsFile};
    if (!_easyStarsFile.empty()) {
        files.emplace_back(_easyStarsFile);
    }
    return files;
}

void ReportVerb::pictureBoards(const ValueList& levels, const DriverOptions& options, Report& report) const {
    // Runs in a child process for each level, with a game and options of its own; drawing is
    // turned on because the picture needs a rendered frame.
    const auto shoot = [&](int index) {
        DriverOptions own = options;
        own.boot = Boot::Nothing;
        own.render = true;
        Driver game(own);
        const Value& level = levels[index];
        game.launchIntoLevel(level["id"].toInt(), level);
        // A boss fight is pictured after 6.5 seconds and other levels after 4; a shorter wait
        // would catch the banner or the splash over the board.
        game.wait(SETTLING_SECONDS + (BoardMaker::isBossFight(level) ? BOSS_SPLASH_SECONDS : 0));
        // The name must stay the level's id, which the links in the table of `run` are built from.
        // The folder was made by `run` before this.
        savePng(boardOf(game.picture()), boardsFolder() / fmt::format("{}.png", level["id"].toInt()));
        return Value::map({{"board", level["id"]}});
    };
    ChildProcess::runAll(std::ssize(levels), _jobs, shoot, [&](int index, const ChildProcess::Outcome& outcome) {
        report.faults(outcome.faults, options.seed);
        report.progress(fmt::format("{} of {} boards", index + 1, levels.size()));
    });
}

} // namespace skyrowan
