/*
 * Turns a brief and the boards proposed for it into tuned levels by letting bots play them. A
 * first round with the goal bot fixes each board's moves, or a score level's first star, and keeps
 * one board for each line of the brief that has candidates. The kept boards and their easy
 * variants are then played again on later seeds, and that second round gives the stars, rates and
 * loss counts. The lists of choices, tuned levels, easy variants and results run in parallel, so
 * one index stands for the same level in all of them. Refusals are thrown before the level files
 * and the measures are written, so a refused run leaves them as they were.
 */
#include "playtest/verbs/TuneVerb.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "playtest/TextFile.h"
#include "playtest/Usage.h"
#include "playtest/design/BoardMaker.h"
#include "playtest/design/Brief.h"
#include "playtest/design/CampaignRules.h"
#include "playtest/design/LevelFile.h"
#include "playtest/design/PlayRates.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/PackagedEpisodes.h"
#include "playtest/verbs/LevelsVerb.h"
#include "playtest/verbs/ProposeVerb.h"

#include <fmt/ranges.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

namespace skyrowan {
namespace {

constexpr auto DISPLAY_CONFIG = "configs/android/gameConfigs/displayConfig.json";

// The lower end of both searches for moves. A board that comes with fewer moves than this keeps
// what it has, since the searches then have no range to go through.
constexpr int FEWEST_MOVES = 5;
constexpr int SMALLEST_JIGSAW_SIDE = 3;
/// The easy variant: a quarter more moves and a fifth less to do.
constexpr double EASY_MOVES = 1.25;
constexpr double EASY_GOALS = 0.8;
/// The third star lies just under the goal bot's best wins of this share of its plays: two of twenty, so that it
/// comes in one to four of twenty.
constexpr double THIRD_STAR_SHARE = 0.1;
// Also the least gap between the stars of a score level, and the lowest first star that one can
// get.
constexpr double STAR_STEP = 100;
/// The steps between stars where the wins score closer together than two of the usual ones.
constexpr double FINE_STAR_STEP = 10;
/// The loss counts of the rule, by the goal bot's wins of twenty.
constexpr int MANY_WINS = 16;
constexpr int FEW_WINS = 7;

// Writing the value out and parsing it again gives one that shares nothing with the first. That
// matters because `set` works even on a const Value: the callers change their copy freely while
// the candidate stays whole for later reads.
Value copyOf(const Value& value) {
    return Json::parse(Json::write(value));
}

/// The fewest moves whose rate reaches the aim, or the most when none does.
int movesFor(const ValueList& lines, double aim, int most) {
    // Goes upward, so the first hit is the smallest number of moves. `most` itself is not tested:
    // the caller can't tell from the result whether the aim was reached, and has to work out the
    // rate at the moves returned.
    for (int moves = FEWEST_MOVES; moves < most; ++moves) {
        if (PlayRates::winRateWithin(lines, moves) >= aim) {
            return moves;
        }
    }
    return most;
}

// Rounds down, not to the nearest, so that the play whose score is given still reaches the star
// made of it: 1,234 gives 1,200 with the usual step and 1,230 with a step of 10.
double roundedDown(double score, double step = STAR_STEP) {
    return std::floor(score / step) * step;
}

// Expects the level with its moves already settled, as both the moves and the goals are reckoned
// from what it holds. The stars are copied as they stand; `run` sets them again once the goal
// bot's wins are in.
Value easyOf(const Value& level) {
    const Value easy = copyOf(level);
    // Rounded up, so that even a few moves gain at least one: 21 moves make 26.25, hence 27.
    easy.set("m", static_cast<int>(std::ceil(level["m"].toInt() * EASY_MOVES)));
    easy.set("l", "easy");
    // Rounds to the nearest, so small counts hardly move: 1 and 2 stay as they are (0.8 and 1.6
    // round back up), 3 becomes 2 and 12 becomes 10. The floor of 1 keeps a goal from vanishing.
    const auto lessened = [](int count) { return std::max(1, static_cast<int>(std::lround(count * EASY_GOALS))); };
    for (const char* key : {"cM", "lC"}) {
        for (const auto& [goal, count] : easy[key].members()) {
            easy[key].set(goal, lessened(count.toInt()));
        }
    }
    for (const char* key : {"g", "B"}) {
        if (easy[key].isNumber()) {
            easy.set(key, lessened(easy[key].toInt()));
        }
    }
    // `jigsaw` refers into `easy`, so setting a side here changes the variant itself. A side of 5
    // becomes 4, while one of 3 stays.
    if (const Value& jigsaw = easy["jP"]; jigsaw.isMap()) {
        // A jigsaw is eased by fewer pieces.
        for (const char* side : {"r", "c"}) {
            jigsaw.set(side, std::max(SMALLEST_JIGSAW_SIDE, jigsaw[side].toInt() - 1));
        }
    }
    // Here the count is kept as text in a list of one, so it is parsed, lessened and written back
    // as text: "30" becomes "24". Lists of any other length are left alone.
    if (easy["i"].size() == 1) {
        easy.set("i", Value::list({Value(fmt::format("{}", lessened(toInt32(parseInt(easy["i"][0].toString())))))}));
    }
    return easy;
}

// For the lines told and the measures only. The campaign's check takes the tuned levels' rates
// unrounded, so a rate shown as 0.33 may be judged as 0.3333.
Value roundedRate(double rate) {
    return std::round(rate * 100) / 100;
}

/// The line of the brief that a level answers, as the tuner's messages name it.
std::string lineOf(const Brief& brief, int slot) {
    return fmt::format("level {}, line {} of the brief (\"{}\")", brief.firstId + slot, slot + 1,
                       brief.levels.at(slot).note);
}

} // namespace

// Gives a level won by its goals the provisional stars 1, 2 and 3, which `starsOf` replaces once
// there are wins to go by. A score level keeps its own, because its first star decides whether a
// play is won, and so does a jigsaw, whose stars are not reckoned from scores. The board is a
// copy, so the candidate can be prepared again for the second round.
Value TuneVerb::forMeasuring(const Value& level) {
    const Value board = copyOf(level);
    if (!BoardMaker::isScoreLevel(board) && !BoardMaker::isJigsaw(board)) {
        board.set("s", Value::list({Value(1), Value(2), Value(3)}));
    }
    return board;
}

// Reads the stars from the scores of the won plays alone, though the share for the third star is
// taken of all plays. Without a win, or for a jigsaw, the level's own stars come back unchanged.
Value TuneVerb::starsOf(const ValueList& lines, const Value& level) {
    std::vector<double> scores;
    for (const Value& line : lines) {
        if (PlayRates::isWon(line)) {
            scores.push_back(line["score"].toNumber());
        }
    }
    if (scores.empty() || BoardMaker::isJigsaw(level)) {
        return level["s"];
    }
    // Highest first: `scores[n - 1]` is then the score that the best n wins reach, and `back()`
    // the lowest win.
    std::ranges::sort(scores, std::greater());
    // Twenty plays give 2, so the third star is read from the second-best win; five plays give 1.
    // With fewer wins than that, the lowest win stands in, which keeps the index in range.
    const auto best = static_cast<std::size_t>(std::max(1.0, std::ceil(lines.size() * THIRD_STAR_SHARE)));
    const double bestFew = roundedDown(scores[std::min(best, scores.size()) - 1]);
    if (BoardMaker::isScoreLevel(level)) {
        // The first star is the score that wins the level, so the others must lie above it.
        const double first = level["s"][0].toNumber();
        // The third star is kept two steps above the first so that the second has room between
        // them; without it the clamp below could get a lower bound above its upper one, which
        // std::clamp does not allow. With a first star of 5,000, a second-best win of 6,480 and a
        // middle win of 5,730, the stars are 5,000, 5,700 and 6,400.
        const double third = std::max(bestFew, first + 2 * STAR_STEP);
        const double second = std::clamp(roundedDown(scores[scores.size() / 2]), first + STAR_STEP, third - STAR_STEP);
        return Value::list({Value(first), Value(second), Value(third)});
    }
    // Where the wins lie closer together than two steps between stars, or where the step down to a round third star
    // would let more than twice the best few reach it, the steps are finer, and where even those do not part them,
    // the first star goes lower, since every win earns it anyway, rather than the third above every score that the
    // plays reached. Where the best few share their score with more wins, the third star goes up a step at a time
    // while a win still reaches it.
    const double bestScore = scores[std::min(best, scores.size()) - 1];
    // Twice the best few, four of twenty plays, is the most wins that the third star should let
    // through.
    const std::size_t most = 2 * best;
    const auto reaching = [&](double star) {
        return static_cast<std::size_t>(std::ranges::count_if(scores, [star](double score) { return score >= star; }));
    };
    // Say the second-best win is 2,340 and the lowest 2,050. The spread of 290 is wide enough for
    // steps of 100, but if five wins reach 2,300, that is more than four, so the step becomes 10
    // and the third star starts from 2,340.
    const double step = bestScore - scores.back() >= 2 * STAR_STEP && reaching(roundedDown(bestScore)) <= most
                            ? STAR_STEP
                            : FINE_STAR_STEP;
    // At least three steps, so that with very low scores the second and first star still fit
    // beneath it above zero.
    double third = std::max(roundedDown(bestScore, step), 3 * step);
    // Wins of 2,370, five times 2,340 and 2,330 start the third star at 2,340, which six reach.
    // One win still reaches 2,350, so it goes there and stops. The second condition also ends the
    // loop where no step can part the wins.
    while (reaching(third) > most && reaching(third + step) > 0) {
        third += step;
    }
    // The first star gives way, not the third, so the three stay at least a step apart. For the
    // wins above, the lowest gives 2,330 and the middle one 2,340, hence 2,330, 2,340 and 2,350.
    const double first = std::min(roundedDown(scores.back(), step), third - 2 * step);
    const double second = std::clamp(roundedDown(scores[scores.size() / 2], step), first + step, third - step);
    return Value::list({Value(first), Value(second), Value(third)});
}

// Finds the score that the wished share of plays reaches, so that as a first star it makes the
// level about as hard as the brief asks. Needs at least one line. A play that was not played out
// counts as zero: it stays in the share but can't raise the star.
double TuneVerb::firstStarOf(const ValueList& lines, double aim) {
    std::vector<double> scores;
    for (const Value& line : lines) {
        // A score level's play runs all its moves, won or not: one that ends under the first star it has now
        // still tells what a lower star would ask.
        scores.push_back(PlayRates::isPlayedOut(line) ? line["score"].toNumber() : 0);
    }
    std::ranges::sort(scores, std::greater());
    // With an aim of 0.5 and twenty plays this is 10, so the tenth-best score decides; if that is
    // 5,870, the star is 5,800 and at least ten plays reach it. The clamp keeps the index within
    // the list for an aim of 0 or above 1.
    const auto reaching =
        static_cast<std::size_t>(std::clamp(std::ceil(aim * scores.size()), 1.0, 1.0 * scores.size()));
    // The floor of one step keeps the star above zero, and `run` relies on that: a first star
    // above zero is its mark of a score level.
    return std::max(STAR_STEP, roundedDown(scores[reaching - 1]));
}

int TuneVerb::lossCountOf(double goalRate, const Value& level) {
    // Scales the rate to twenty plays, however many were played: 8 wins of 10 count as 16 and give
    // 5, 7 of twenty give 4 and 6 give 3. A boss fight gets 3 whatever its rate.
    const double winsOfTwenty = goalRate * 20;
    if (BoardMaker::isBossFight(level)) {
        return 3;
    }
    return winsOfTwenty >= MANY_WINS ? 5 : winsOfTwenty < FEW_WINS ? 3 : 4;
}

// Comes ahead of the first round in `run`, so that a missing picture stops the work before any
// board is played. Every candidate is checked, also those that would not be chosen.
void TuneVerb::requirePictures(const ValueList& candidates, const DriverOptions& options) {
    const Value pictures = readPackagedJson(options.host, DISPLAY_CONFIG)["JigsawPicturesMap"];
    for (const Value& candidate : candidates) {
        const Value& level = candidate["level"];
        const Value& picture = level["jP"]["pic"];
        if (level["jP"].isMap() && !pictures[picture.toString()].isMap()) {
            throw Error("The jigsaw of level {} shows the picture {}, which the package does not have: add its episode "
                        "to the list of tools/jigsaw/jigsaw.py, run it and bake again.",
                        level["id"].toInt(), picture.isString() ? picture.toString() : "(none)");
        }
    }
}

// Only the brief and the candidates are required. The output files are optional: one that is not
// named is not written, while the results are still told through the report.
void TuneVerb::describe(Arguments& arguments) {
    arguments.add("brief", _brief, "The episode's brief");
    arguments.require("brief");
    arguments.add("--candidates", _candidates, "The boards that the generator proposed");
    arguments.require("--candidates");
    arguments.add("--levels", _levels, "The level file to write");
    arguments.add("--easy", _easy, "The file of the easy variants to write");
    arguments.add("--measures", _measures, "Where the measurements go, for the report");
    arguments.add("--episode-measures", _episodeMeasures,
                  "The episode's measures as they ship, whose rates of the levels that the brief leaves as they are "
                  "judge the episode's mean with the tuned levels' (without it, a brief of some of an episode's "
                  "levels is not judged by the episode's mean)");
    arguments.add("--plays", _plays, "Of each board by each bot");
    arguments.add("--jobs", _jobs, "Plays at once");
    arguments.addFlag("--outside-campaign", _outsideCampaign,
                      "The brief's levels are no campaign's (a realm's, a test's): the campaign's rules do not hold");
}

// Gives the plays as `lines[level][bot]`, the bots in the order in which they were passed. Callers
// read them by that position.
std::vector<std::vector<ValueList>> TuneVerb::playAll(const ValueList& levels, const std::vector<std::string>& bots,
                                                      int plays, int jobs, const DriverOptions& options,
                                                      Report& report) {
    const int perLevel = std::ssize(bots) * plays;
    const int count = std::ssize(levels) * perLevel;
    std::vector<std::vector<ValueList>> lines(levels.size(), std::vector<ValueList>(bots.size()));
    // One running index holds level, bot and seed. With three bots and twenty plays a level takes
    // 60 plays, so index 85 is level 1, the bot at 85 % 60 / 20 = 1 and the seed 5 after the
    // first. All levels and bots thus meet the same seeds, which keeps their rates comparable.
    const auto playOf = [&](int index) {
        return LevelsVerb::Play{.seed = options.seed + index % plays, .how = {.bot = bots[index % perLevel / plays]}};
    };
    int ended = 0;
    LevelsVerb::playLevels(levels, perLevel, jobs, options, playOf,
                           [&](int index, const ChildProcess::Outcome& outcome) {
                               Value line = outcome.result;
                               // A faulted play still leaves a line, so the list keeps its full
                               // length and shares are taken of all the plays asked for, not just
                               // of those that ended well.
                               if (outcome.isFault()) {
                                   line = Value::map({{"outcome", "fault"}});
                               }
                               // Lines are added as the plays are handed back, so a line's place
                               // in the list should not be taken for its seed.
                               lines[index / perLevel][index % perLevel / plays].push_back(line);
                               report.faults(outcome.faults, options.seed + index % plays);
                               report.progress(fmt::format("{} of {} plays", ++ended, count));
                           });
    return lines;
}

void TuneVerb::run(const DriverOptions& options, Report& report) {
    const double started = Usage::wallSeconds();
    const Brief brief = Brief::read(_brief);
    const ValueList candidates = readJson(_candidates).items();
    requirePictures(candidates, options);
    const std::vector<Choice> choices = chooseBoards(brief, candidates, options, report);
    ValueList tuned;
    ValueList easy;
    for (const Choice& choice : choices) {
        // Prepared afresh from the candidate, since the first round's board still has all its
        // moves.
        const Value level = forMeasuring(candidates[choice.candidate]["level"]);
        level.set("m", choice.moves);
        // The second and third star are provisional here. `starsOf` later keeps the first, which
        // the level is won by, and sets the other two from the wins.
        if (choice.firstStar > 0) {
            level.set("s", Value::list({Value(choice.firstStar), Value(choice.firstStar + STAR_STEP),
                                        Value(choice.firstStar + 2 * STAR_STEP)}));
        }
        tuned.push_back(level);
        // Made only after the moves and the first star are set, as the variant is derived from
        // both.
        easy.push_back(easyOf(level));
    }
    // Each kept board with every bot at its moves, and its easy variant with the goal bot, on the seeds after those
    // that chose the moves: moves chosen on some plays fit those plays, and a player meets other chips.
    DriverOptions fresh = options;
    // With a seed of 1 and twenty plays, the moves are chosen on seeds 1 to 20 and measured on 21
    // to 40.
    fresh.seed = options.seed + static_cast<unsigned>(_plays);
    // The order of the bots matters: the code below and the campaign's check read goal as 0, plan
    // as 1 and random as 2.
    const auto results = playAll(tuned, {"goal", "plan", "random"}, _plays, _jobs, fresh, report);
    const auto easyResults = playAll(easy, {"goal"}, _plays, _jobs, fresh, report);
    // A board that was won with all its moves may still be lost in every play at the moves that it was given.
    std::vector<int> neverWon;
    for (std::size_t index = 0; index < choices.size(); ++index) {
        // One win by any of the three bots is enough to keep the level.
        if (std::ranges::all_of(results[index],
                                [](const ValueList& lines) { return PlayRates::winRate(lines) == 0; })) {
            neverWon.push_back(choices[index].slot);
        }
    }
    refuseNeverWon(
        brief, neverWon,
        fmt::format("no bot won any of the {} plays of these levels at the moves that they were given", _plays));
    ValueList entries;
    ValueList easyEntries;
    const Value measures = Value::list();
    const Value losses = Value::map({});
    for (std::size_t index = 0; index < choices.size(); ++index) {
        const Value& level = tuned[index];
        const auto& goal = results[index][0];
        const Value stars = starsOf(goal, level);
        // Set in the tuned level itself and in its easy variant, so both ask for the same scores.
        // This has to come before the entries and the measures' line are built from them.
        level.set("s", stars);
        easy[index].set("s", stars);
        const double goalRate = PlayRates::winRate(goal);
        const LevelBrief& wish = brief.levels.at(choices[index].slot);
        const Value& grid = candidates[choices[index].candidate]["grid"];
        entries.push_back(Value::map({{"note", wish.note}, {"grid", grid}, {"level", level}}));
        easyEntries.push_back(Value::map({{"note", wish.note}, {"grid", grid}, {"level", easy[index]}}));
        losses.set(fmt::format("{}", level["id"].toInt()), lossCountOf(goalRate, level));
        const Value line = Value::map({{"level", level["id"]},
                                       {"moves", level["m"]},
                                       {"band", Value::list({Value(wish.bandLow), Value(wish.bandHigh)})},
                                       {"predicted", roundedRate(choices[index].predicted)},
                                       {"goal", roundedRate(goalRate)},
                                       {"plan", roundedRate(PlayRates::winRate(results[index][1]))},
                                       {"random", roundedRate(PlayRates::winRate(results[index][2]))},
                                       {"easy", roundedRate(PlayRates::winRate(easyResults[index][0]))},
                                       {"stars", stars},
                                       {"goalStars", Value(PlayRates::starsEarned(goal, stars))},
                                       {"losses", lossCountOf(goalRate, level)}});
        // The key is left out where there is no average to tell, so readers of the measures must
        // allow for its absence.
        if (const auto left = PlayRates::averageMovesLeft(goal, level)) {
            line.set("movesLeft", roundedRate(*left));
        }
        measures.push(line);
        report.result(line);
    }
    // Every level's line is told first, so that a refused island shows what each of its levels measured.
    refuseWhatTheCampaignRefuses(brief, tuned, results, _episodeMeasures, options, report, _outsideCampaign);
    // Reached only when the campaign's check has not thrown; the measures follow after the level
    // files.
    writeFiles(brief, entries, easyEntries);
    if (!_measures.empty()) {
        const Value all = Value::map({{"episode", brief.episode},
                                      {"theme", brief.theme},
                                      {"plays", _plays},
                                      {"levels", measures},
                                      {"useEaseCountLose", losses},
                                      {"seconds", roundToHundredths(Usage::wallSeconds() - started)}});
        std::ofstream(_measures, std::ios::binary) << Json::write(all) << "\n";
    }
}

// Measures each candidate in one round with all its moves, settles what it would ship with, then
// keeps the best-ranked one for each slot. A slot is a level's place in the brief, counted from
// zero.
std::vector<TuneVerb::Choice> TuneVerb::chooseBoards(const Brief& brief, const ValueList& candidates,
                                                     const DriverOptions& options, Report& report) const {
    ValueList boards;
    for (const Value& candidate : candidates) {
        boards.push_back(forMeasuring(candidate["level"]));
    }
    const auto rounds = playAll(boards, {"goal"}, _plays, _jobs, options, report);
    std::vector<Measured> measured(candidates.size());
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        const double aim = Brief::aimOf(brief.levels.at(candidates[index]["slot"].toInt()));
        const ValueList& round = rounds[index][0];
        const Value& board = boards[index];
        // A score level is tuned by its first star and a jigsaw is taken as it is, both with their
        // moves unchanged. For the others the same round tells the rate at any smaller number of
        // moves, by counting the wins that came within them, so no further plays are needed here.
        if (BoardMaker::isScoreLevel(board)) {
            const double firstStar = firstStarOf(round, aim);
            measured[index] = {.moves = board["m"].toInt(),
                               .predicted = PlayRates::shareReaching(round, firstStar),
                               .firstStar = firstStar};
        } else if (BoardMaker::isJigsaw(board)) {
            measured[index] = {.moves = board["m"].toInt(), .predicted = PlayRates::winRate(round)};
        } else {
            const int moves = movesFor(round, aim, board["m"].toInt());
            measured[index] = {.moves = moves, .predicted = PlayRates::winRateWithin(round, moves)};
        }
    }
    // Has to stand between the two loops: it takes the moves found above as its upper bound, and
    // the ranking below needs the moves and rates that it corrects.
    settleHelpersMoves(brief, candidates, boards, options, report, measured);
    std::map<int, Choice> chosen;
    std::set<int> wonSlots;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        const int slot = candidates[index]["slot"].toInt();
        // Counts a win on any board of the slot, not just the chosen one, and with all the moves
        // that the board came with.
        if (PlayRates::winRate(rounds[index][0]) > 0) {
            wonSlots.insert(slot);
        }
        const double aim = Brief::aimOf(brief.levels.at(slot));
        // A score level and a jigsaw keep their moves.
        const bool keepsMoves = BoardMaker::isScoreLevel(boards[index]) || BoardMaker::isJigsaw(boards[index]);
        const auto [moves, predicted, firstStar] = measured[index];
        // Of the boards that land within their band, one that gives the moves that the campaign asks of most levels
        // goes first; then the nearest to the band's middle.
        const LevelBrief& wish = brief.levels.at(slot);
        // The lower pair wins, and the first part outweighs the second. With an aim of 0.5 and a
        // band of 0.4 to 0.6, a board at 0.6 with fitting moves ranks (0, 0.1) and beats one at
        // exactly 0.5 whose moves lie outside the campaign's range, which ranks (1, 0). The small
        // tolerance keeps a rate on the band's edge from falling out through floating-point error.
        const auto rank = [&](int boardMoves, double rate) {
            const bool isInBand = rate >= wish.bandLow - 1e-9 && rate <= wish.bandHigh + 1e-9;
            const bool givesBandMoves = keepsMoves || (boardMoves >= CampaignRules::BAND_FEWEST_MOVES &&
                                                       boardMoves <= CampaignRules::BAND_MOST_MOVES);
            return std::pair(isInBand && givesBandMoves ? 0 : 1, std::abs(rate - aim));
        };
        const auto found = chosen.find(slot);
        // A strict comparison, so of equally ranked boards the earlier candidate stays.
        if (found == chosen.end() || rank(moves, predicted) < rank(found->second.moves, found->second.predicted)) {
            chosen[slot] = {
                .slot = slot, .candidate = index, .moves = moves, .predicted = predicted, .firstStar = firstStar};
        }
    }
    std::vector<int> neverWon;
    for (const auto& [slot, choice] : chosen) {
        if (!wonSlots.contains(slot)) {
            neverWon.push_back(slot);
        }
    }
    refuseNeverWon(
        brief, neverWon,
        fmt::format("the goal bot won none of its {} plays of any board of these lines, with all their moves", _plays));
    // The map is sorted by slot, so the choices follow the order of the brief whatever the order
    // of the candidates.
    std::vector<Choice> choices;
    for (const auto& [slot, choice] : chosen) {
        choices.push_back(choice);
    }
    return choices;
}

// Halves the range of moves for each board that has an "h" map, playing each probe anew, and
// overwrites the moves and the rate found in the round. It takes for granted that more moves don't
// lower the win rate. The probes use the seeds of the first round, so the second round's stay
// fresh.
void TuneVerb::settleHelpersMoves(const Brief& brief, const ValueList& candidates, const ValueList& boards,
                                  const DriverOptions& options, Report& report, std::vector<Measured>& measured) const {
    // Every play won within some moves of the round is won with those moves alone, and some more may be won by the
    // last move's strike: the moves that the round gives reach the aim, and fewer may as well.
    struct Search {
        std::size_t index;
        double aim;
        int fewest;
        int most;
        std::map<int, double> rates;
    };
    std::vector<Search> searches;
    for (std::size_t index = 0; index < boards.size(); ++index) {
        const Value& board = boards[index];
        if (board["h"].isMap() && !BoardMaker::isScoreLevel(board) && !BoardMaker::isJigsaw(board)) {
            searches.push_back({.index = index,
                                .aim = Brief::aimOf(brief.levels.at(candidates[index]["slot"].toInt())),
                                .fewest = FEWEST_MOVES,
                                .most = measured[index].moves});
        }
    }
    // Each pass plays one probe of every unsettled board together, so they share the parallel
    // jobs. Between 5 and 20 moves the probe is 12: if it reaches the aim, the range becomes 5 to
    // 12, otherwise 13 to 20.
    for (;;) {
        ValueList probes;
        // Holds pointers into `searches`, which therefore must not grow from here on.
        std::vector<std::pair<Search*, int>> asked;
        for (Search& search : searches) {
            const int moves = search.fewest < search.most ? (search.fewest + search.most) / 2 : search.most;
            // Once a range has closed, its last value is played only if no probe has done so yet,
            // as happens when every probe missed the aim and the upper bound never moved.
            if (!search.rates.contains(moves)) {
                const Value probe = copyOf(boards[search.index]);
                probe.set("m", moves);
                probes.push_back(probe);
                asked.emplace_back(&search, moves);
            }
        }
        if (probes.empty()) {
            break;
        }
        const auto lines = playAll(probes, {"goal"}, _plays, _jobs, options, report);
        for (std::size_t probe = 0; probe < asked.size(); ++probe) {
            auto& [search, moves] = asked[probe];
            const double rate = PlayRates::winRate(lines[probe][0]);
            search->rates[moves] = rate;
            // With the range already closed, the play only supplies the rate and the bounds stay
            // put.
            if (search->fewest < search->most && rate >= search->aim) {
                search->most = moves;
            } else if (search->fewest < search->most) {
                search->fewest = moves + 1;
            }
        }
    }
    for (const Search& search : searches) {
        measured[search.index].moves = search.most;
        // The rate is there for certain: the loop ends only when each search has played the moves
        // that it closed on.
        measured[search.index].predicted = search.rates.at(search.most);
    }
}

// Judges the episode as a whole, the tuned levels together with those around them. Needs the stars
// already set in `tuned`, and the results in the order goal, plan, random.
void TuneVerb::refuseWhatTheCampaignRefuses(const Brief& brief, const ValueList& tuned,
                                            const std::vector<std::vector<ValueList>>& results,
                                            const std::string& episodeMeasures, const DriverOptions& options,
                                            Report& report, bool isOutsideCampaign) {
    const CampaignAround around = CampaignAround::of(brief, std::ssize(brief.levels), options.host);
    std::map<int, CampaignRules::Rates> rates;
    if (!episodeMeasures.empty()) {
        std::set<int> besides;
        for (const LevelTraits& level : around.besides) {
            besides.insert(level.id);
        }
        for (const Value& line : readJson(episodeMeasures)["levels"].items()) {
            // Takes rates only for levels that the brief leaves as they are, so that old measures
            // of a level being tuned do not get in. The tuned levels' rates come from the plays
            // just made.
            if (besides.contains(line["level"].toInt())) {
                rates[line["level"].toInt()] = {.goal = line["goal"].toNumber(), .random = line["random"].toNumber()};
            }
        }
    }
    for (std::size_t index = 0; index < tuned.size(); ++index) {
        rates[tuned[index]["id"].toInt()] = {.goal = PlayRates::winRate(results[index][0]),
                                             .random = PlayRates::winRate(results[index][2])};
    }
    const std::vector<std::string> misses =
        CampaignRules::episodeMisses(around.earlier, around.episodeWith(CampaignRules::traitsOf(tuned)), around.later,
                                     rates, around.lastEpisode, true);
    // The misses are told in either case; for levels outside the campaign they are information and
    // don't stop the writing.
    for (const std::string& miss : misses) {
        report.result(Value::map({{"misses", miss}}));
    }
    if (!misses.empty() && !isOutsideCampaign) {
        throw Error("Nothing was written: the tuned levels miss what the campaign asks:\n  {}",
                    fmt::format("{}", fmt::join(misses, "\n  ")));
    }
}

// Does nothing for an empty list, so callers pass what they found without checking. Otherwise it
// names all the failing lines at once, so that they can be proposed again together.
void TuneVerb::refuseNeverWon(const Brief& brief, const std::vector<int>& slots, const std::string& why) {
    if (slots.empty()) {
        return;
    }
    std::string lines;
    for (const int slot : slots) {
        lines += fmt::format("\n  {}", lineOf(brief, slot));
    }
    throw Error("Nothing was written: {}. No player would win such a level: ask for less, or give it more room, and "
                "propose it again:{}",
                why, lines);
}

void TuneVerb::writeFiles(const Brief& brief, const ValueList& entries, const ValueList& easyEntries) const {
    const Value defaults = Value::map({{"e", brief.episode}, {"l", "default"}, {"legend", BoardMaker::legend()}});
    if (!_levels.empty()) {
        LevelFile::write(_levels, brief.theme, defaults, entries);
    }
    if (!_easy.empty()) {
        // A copy, so that changing the variant's label leaves the defaults of the normal levels
        // alone.
        const Value easyDefaults = copyOf(defaults);
        easyDefaults.set("l", "easy");
        LevelFile::write(
            _easy,
            fmt::format("The easy variants of episode {}: a quarter more moves and a fifth less to do.", brief.episode),
            easyDefaults, easyEntries);
    }
}

} // namespace skyrowan
