/*
 * Takes each replay file as a job of its own and either plays it back or has its bot play the
 * level anew. The job reads the replay before anything is written, since both `--rerecord` and
 * `--convert` write over the very file that was read. The parent reports each outcome under its
 * file's name.
 */
#include "playtest/verbs/ReplayVerb.h"

#include "playtest/driver/ChildProcess.h"
#include "playtest/replay/ReplayPlayer.h"
#include "playtest/verbs/LevelsVerb.h"

namespace skyrowan {
namespace {

/// Lets the replay's bot play its level again on its seed, and writes the play over the file.
Value rerecord(const std::string& file, const Replay& old, DriverOptions options) {
    // The options are this function's own copy, so the replay's seed and boot stay out of the
    // caller's.
    options.boot = Boot::Nothing;
    options.seed = old.start.seed;
    const BotPlay how{
        .bot = old.start.bot, .boosters = old.start.boosters, .record = file, .levelFile = old.start.levelFile};
    // This play writes over the file, so `old` must have been read before it; the comparison below
    // then reads the file afresh.
    const Value line = LevelsVerb::play(ReplayPlayer::levelOf(old.start, options.host), options, how);
    // A button that moved changes the touches, though the game goes the same way.
    line.set("changed", Replay::read(file).text() != old.text());
    return line;
}

} // namespace

void ReplayVerb::describe(Arguments& arguments) {
    arguments.add("files", _files, "Replays, each played in a process of its own");
    arguments.require("files");
    arguments.addScreen();
    arguments.add("--jobs", _jobs, "Replays at once");
    arguments.addFlag("--render", _render, "Draw every frame");
    arguments.add("--draw-every", _drawEvery, "With --render, draw one frame in this many");
    arguments.addFlag("--unseen", _unseen,
                      "Without --render, play as the bots' plays go, which nobody looks at: the loops that only change "
                      "a look are never stepped");
    arguments.addFlag("--convert", _convert,
                      "Play each replay and write it over its file in moves, with the same hash: for a replay that "
                      "keeps touches at points of the screen");
    arguments.addFlag("--rerecord", _rerecord,
                      "Let each replay's bot play its level again on its seed and write down that play instead: for a "
                      "change that is meant to alter the game");
}

void ReplayVerb::run(const DriverOptions& options, Report& report) {
    const auto work = [&](int index) {
        DriverOptions own = options;
        own.render = _render;
        own.unseen = _unseen;
        const Replay replay = Replay::read(_files[index]);
        if (_rerecord) {
            // Rerecording comes first and returns: with both flags given, `--convert` has no
            // effect, and neither has `--draw-every`.
            return rerecord(_files[index], replay, own);
        }
        // The last argument names the file to write over, and is empty when nothing is to be
        // converted.
        return ReplayPlayer::play(replay, own, _drawEvery, _convert ? _files[index] : std::string());
    };
    const int count = static_cast<int>(_files.size());
    // Counts the outcomes as they come in; the index tells which file an outcome belongs to, not
    // how many have ended.
    int ended = 0;
    ChildProcess::runAll(count, _jobs, work, [&](int index, const ChildProcess::Outcome& outcome) {
        report.result(outcome.line(Value::map({{"file", _files[index]}})));
        report.faults(outcome.faults, options.seed);
        report.progress(fmt::format("{} of {} replays", ++ended, count));
    });
}

} // namespace skyrowan
