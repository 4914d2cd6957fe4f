/*
 * Times starts of the game against a bare floor program and, where one is found, LÖVE, by spawning
 * each and reading the JSON lines it writes on its standard output. `run` turns one process into a
 * `Start`, whose moments count from just before the spawn. `runInTurn` launches the programs of a
 * `Pair` in the order `turnOrder` gives, and the pair's ratios go into the `Series` of its save.
 * `Launches::measure` makes the later save first, then runs the rounds, and last reduces each
 * series to medians and quartiles for the report. An event a program did not tell becomes not a
 * number, which `Measures` drops, so lists of one series can differ in length.
 */
#include "playtest/bench/Launches.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/PackagedEpisodes.h"
#include "playtest/driver/TemporaryFolder.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <numeric>
#include <sstream>

// POSIX leaves this declaration to the program. It has to stay at global scope, as inside the
// namespace it would name another variable.
extern char** environ;

namespace skyrowan {
namespace {

namespace fs = std::filesystem;

/// A start that has not ended this long after its watch is killed.
constexpr double SPARE_SECONDS = 60;

// The children stamp their events by this same clock, which counts alike for the processes of one
// machine. That is what lets `run` subtract its own moment from theirs.
double monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Taken from the running binary, so the programs beside it are found whatever the working
// directory or PATH. It relies on Linux's /proc.
fs::path programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

/// What a program told of its start, a JSON object a line on its standard output, with its moments turned into
/// milliseconds since it was spawned.
struct Start {
    // Keyed by the name of the event, each with the fields its line told and `sinceSpawnMs` added.
    Value events = Value::map();

    /// Not a number where the program did not tell the event.
    double msTo(std::string_view event) const {
        // Not a number passes through the divisions in `Pair`, so a ratio with either side missing
        // is dropped later instead of counting as a start of 0 ms.
        return events[event] ? events[event]["sinceSpawnMs"].toNumber() : std::numeric_limits<double>::quiet_NaN();
    }
    double cpuMsTo(std::string_view event) const {
        return events[event] ? events[event]["processCpuMs"].toNumber() : std::numeric_limits<double>::quiet_NaN();
    }
};

/// The environment of the children: without a display they draw offscreen through the same GL driver.
std::vector<std::string> childEnvironment() {
    // Owned copies: `run` hands the spawn bare pointers into these strings and so has to keep the
    // list alive until the spawn returns.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        variables.emplace_back(*variable);
    }
    // One of the three being set is enough to leave the environment alone, so a video driver
    // chosen by the caller stays in force.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        variables.emplace_back("SDL_VIDEODRIVER=offscreen");
    }
    return variables;
}

/// Runs a program to its end, or until it tells `stopAt`, when it is killed; it must tell `shown`.
Start run(const std::vector<std::string>& command, double mostSeconds, std::string_view stopAt = {},
          std::string_view shown = "firstPicture") {
    int pipe[2];
    // With close-on-exec the child loses both ends of the pipe at its exec, but not the copy made
    // on its standard output below, since a duplicate does not carry the flag.
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        throw Error("Cannot make a pipe.");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> arguments;
    for (const std::string& argument : command) {
        // The spawn takes pointers to non-const characters but does not write through them. They
        // point into `command`, which outlives the call.
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    std::vector<std::string> variables = childEnvironment();
    std::vector<char*> environment;
    for (std::string& variable : variables) {
        environment.push_back(variable.data());
    }
    environment.push_back(nullptr);

    // Read before the spawn, so that the cost of making the process and loading the program counts
    // in its start.
    const double spawnedAt = monotonicMs();
    pid_t child = 0;
    // This form does not search the PATH, so the first argument must be a path. It returns the
    // error number itself and leaves `child` unusable on failure, which is why nothing is killed
    // or waited for in that case.
    const int failure = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environment.data());
    // The parent's write end is closed along with this. While it stayed open, a read would not
    // report the end of the output when the child exits, and a start without `stopAt` would last
    // until its deadline.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failure != 0) {
        ::close(pipe[0]);
        throw Error("Cannot start {}.", command.front());
    }
    Start start;
    std::string output;
    // Takes the whole lines and leaves an unfinished tail for the next read: after `{"a":1}` with
    // its line end and then `{"b"`, the tail `{"b"` stays in `output`. The erasing is the loop's
    // own step, so a skipped line is removed as well.
    const auto takeLines = [&] {
        for (std::size_t end; (end = output.find('\n')) != std::string::npos; output.erase(0, end + 1)) {
            // A view into `output`, valid through the body because the line is erased only
            // afterwards.
            const std::string_view line = std::string_view(output).substr(0, end);
            // What else a program writes there, such as a library's complaint, is not one of its events.
            if (!line.starts_with('{')) {
                continue;
            }
            Value event = Json::parse(line);
            // A child that tells `atMs` 5230 after a spawn at 5000 gets 230. Its `processCpuMs`
            // needs no such shift, as it counts from the process's own beginning.
            event.set("sinceSpawnMs", event["atMs"].toNumber() - spawnedAt);
            start.events.set(event["event"].toString(), event);
        }
    };
    for (char buffer[4096];;) {
        pollfd wanted{pipe[0], POLLIN, 0};
        // Worked out anew from the moment of the spawn, so a program that keeps writing does not
        // push its deadline back. Less than a whole millisecond left truncates to 0 and ends the
        // wait.
        const int waitMs = static_cast<int>(spawnedAt + mostSeconds * 1000 - monotonicMs());
        if (waitMs <= 0 || ::poll(&wanted, 1, waitMs) <= 0) {
            ::kill(child, SIGKILL);
            break;
        }
        const ssize_t count = ::read(pipe[0], buffer, sizeof buffer);
        // Zero means that the write end was closed, usually by the child's exit. The child is not
        // killed here, and the wait below lets it finish by itself.
        if (count <= 0) {
            break;
        }
        output.append(buffer, static_cast<std::size_t>(count));
        takeLines();
        // An empty `stopAt` means running to the end, so it is tested before the lookup.
        if (!stopAt.empty() && start.events[stopAt]) {
            ::kill(child, SIGKILL);
            break;
        }
    }
    ::close(pipe[0]);
    // Reaps the child, killed or not, so that none stays behind as a zombie or runs on into the
    // next launch. The status does not decide success, since a start ended at `stopAt` dies by a
    // signal; the `shown` event does.
    int status = 0;
    ::waitpid(child, &status, 0);
    takeLines();
    if (!start.events[shown]) {
        throw Error("{} showed no {}.", command.front(), shown);
    }
    return start;
}

// Gives 0 for an empty list, as `Quartiles::of` does.
double median(std::vector<double> values) {
    return Quartiles::of(std::move(values)).median;
}

/// A save at the level, made by the real game on the headless host.
void prepareSave(const DriverOptions& options, const fs::path& folder, int levelId) {
    // A copy, so that the caller's options keep their own boot and save folder.
    DriverOptions saving = options;
    saving.boot = Boot::Nothing;
    saving.host.saveFolder = folder;
    const int episode = PackagedEpisodes(options.host).episodeOf(levelId);
    const auto outcome = ChildProcess([&] {
                             Driver driver(saving);
                             driver.launchAtLevel(levelId, episode);
                             return Value(true);
                         }).wait();
    // The last fault is told, with a guard for an empty list, on which `back` would be undefined.
    if (!outcome.isComplete) {
        throw Error("The save at level {} could not be made: {}", levelId,
                    outcome.faults.empty() ? "" : outcome.faults.back());
    }
}

/// The starts of the programs launched one right after the other: the floor, LÖVE where it is measured, and the game.
struct Pair {
    Start floor;
    // Keeps no events where LÖVE is not launched, so its moments and ratios are not numbers.
    Start love;
    Start game;

    /// The game's moment over the floor's first picture, not a number where the game did not tell it.
    double ratio(std::string_view event) const { return game.msTo(event) / floor.msTo("firstPicture"); }

    /// The same over LÖVE's, not a number where LÖVE was not launched.
    double ratioToLove(std::string_view event) const { return game.msTo(event) / love.msTo("firstPicture"); }

    double cpuRatio() const { return game.cpuMsTo("firstPicture") / floor.cpuMsTo("firstPicture"); }
};

/// What was measured, leaving out what a program did not tell.
struct Measures {
    std::vector<double> values;

    // Drops infinities too, such as a ratio over a floor of 0 ms.
    void add(double value) {
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    Quartiles quartiles() const { return Quartiles::of(values); }
};

// What the starts of one save gathered over the rounds. Quick and watched pairs both go through
// `add`; a watched one then goes through `addWatch` as well, so the stall, memory and settled
// figures rest on the watched starts alone.
struct Series {
    std::string save;
    // Empty for the empty save: `measure` then copies nothing into the folder of the launch.
    fs::path folder;
    int pairs = 0;
    Measures floors;
    Measures floorCpus;
    Measures loves;
    Measures firstScreenToLoveRatios;
    Measures firstPictures;
    Measures firstPictureCpus;
    Measures firstScreens;
    Measures firstPictureRatios;
    Measures firstPictureCpuRatios;
    Measures firstScreenRatios;
    int stalls = 0;
    double longestFrameCpuMs = 0;
    double peakMiB = 0;
    std::vector<double> settledFrameRates;
    std::vector<double> settledCpuShares;
    std::vector<double> settledPixels;
    // Falls to false at the first start without its screen and stays there.
    bool eachShowedItsScreen = true;

    void add(const Pair& pair) {
        ++pairs;
        floors.add(pair.floor.msTo("firstPicture"));
        floorCpus.add(pair.floor.cpuMsTo("firstPicture"));
        loves.add(pair.love.msTo("firstPicture"));
        firstScreenToLoveRatios.add(pair.ratioToLove("firstScreen"));
        firstPictures.add(pair.game.msTo("firstPicture"));
        firstPictureCpus.add(pair.game.cpuMsTo("firstPicture"));
        firstScreens.add(pair.game.msTo("firstScreen"));
        firstPictureRatios.add(pair.ratio("firstPicture"));
        firstPictureCpuRatios.add(pair.cpuRatio());
        firstScreenRatios.add(pair.ratio("firstScreen"));
        eachShowedItsScreen = eachShowedItsScreen && pair.game.events["firstScreen"];
    }

    /// Of a start that was watched to its end.
    void addWatch(const Start& start) {
        // Told by the game at the end of its watch, so a start killed at its first screen has none
        // to give.
        const Value& end = start.events["end"];
        eachShowedItsScreen = eachShowedItsScreen && end["firstScreen"].toBool();
        // The worst single start, not a sum: watches with 1, 3 and 2 stalls give 3. The longest
        // frame and the peak memory are kept the same way.
        stalls = std::max(stalls, end["stalls"].toInt());
        longestFrameCpuMs = std::max(longestFrameCpuMs, end["longestFrameCpuMs"].toNumber());
        peakMiB = std::max(peakMiB, end["peakMiB"].toNumber());
        // A rate for each watch, so that the report can take the median of them: 600 frames in 10
        // seconds count as 60.
        settledFrameRates.push_back(end["settledFrames"].toNumber() / end["settledSeconds"].toNumber());
        settledCpuShares.push_back(end["settledCpuShare"].toNumber());
        settledPixels.push_back(end["settledPixelsAFrame"].toNumber());
    }
};

// Callers split the result at its `x`, so it must stay width, `x`, height. The width alone decides
// whether the options' size is used.
std::string sizeOf(const DriverOptions& options) {
    return options.host.width > 0 ? fmt::format("{}x{}", options.host.width, options.host.height) : "540x960";
}

/// One program of a pair: how it is launched, how long it may run, and what it is ended at if it does not end itself.
struct Program {
    std::vector<std::string> command;
    // Not owned. It points into a `Pair` that must outlive `runInTurn`, which writes the result
    // through it.
    Start* start = nullptr;
    double mostSeconds = SPARE_SECONDS;
    std::string_view stopAt;
};

/// The programs of a pair one right after the other, in the order of the pair's turn.
void runInTurn(const std::vector<Program>& programs, int turn) {
    // The place in `programs` stays fixed and the order of launching alone changes, so each result
    // still reaches its own `start`.
    for (const std::size_t each : turnOrder(programs.size(), turn)) {
        const Program& program = programs[each];
        *program.start = run(program.command, program.mostSeconds, program.stopAt);
    }
}

/// The folder of a LÖVE program that opens a window of the size, draws one frame, tells its first picture as the
/// floor does and quits. LÖVE calls `love.update` before each frame's `love.draw`, so its second call comes after the
/// first frame was shown. Its sound is left off as the floor's is: where no audio device opens, LÖVE shows an error
/// instead of its first frame.
void writeLoveProgram(const fs::path& folder, const std::string& width, const std::string& height) {
    std::ofstream(folder / "conf.lua") << fmt::format(R"(function love.conf(t)
    t.window.title = "Floor"
    t.window.width = {}
    t.window.height = {}
    t.modules.audio = false
    t.modules.sound = false
end
)",
                                                      width, height);
    // Written as it stands, not through the formatter, so its braces need no doubling. Clocks 1
    // and 2 are Linux's monotonic and process processor clocks, the first being the one
    // `monotonicMs` reads. The flush matters because output into a pipe is buffered.
    std::ofstream(folder / "main.lua") << R"(local ffi = require("ffi")
ffi.cdef[[
typedef struct { long seconds; long nanoseconds; } FloorTime;
int clock_gettime(int clock, FloorTime* time);
]]

local function milliseconds(clock)
    local time = ffi.new("FloorTime")
    ffi.C.clock_gettime(clock, time)
    return tonumber(time.seconds) * 1000 + tonumber(time.nanoseconds) / 1e6
end

local MONOTONIC, PROCESS_CPU = 1, 2
local updates = 0

function love.update()
    updates = updates + 1
    if updates == 2 then
        io.write(string.format('{"event":"firstPicture","atMs":%.2f,"processCpuMs":%.2f}\n',
                               milliseconds(MONOTONIC), milliseconds(PROCESS_CPU)))
        io.flush()
        love.event.quit()
    end
end

function love.draw()
    love.graphics.clear(0.18, 0.36, 0.54)
end
)";
}

/// The program named, or else `love` on the PATH; empty where there is none.
fs::path findLove(const std::string& named) {
    if (!named.empty()) {
        // A program asked for by name must run: it fails here and does not fall back to the PATH.
        if (::access(named.c_str(), X_OK) != 0) {
            throw Error("Cannot run {}.", named);
        }
        return named;
    }
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty entry in the PATH, as in `/bin::/usr/bin`, stands for the working directory.
        const fs::path candidate = fs::path(folder.empty() ? "." : folder) / "love";
        // A directory that may be searched passes the access test as well, so it is ruled out
        // separately.
        if (::access(candidate.c_str(), X_OK) == 0 && !fs::is_directory(candidate)) {
            return fs::absolute(candidate);
        }
    }
    return {};
}

// JSON has no way to write a value that is not finite, so it is told as 0.
double rounded(double value) {
    return std::isfinite(value) ? roundToHundredths(value) : 0;
}

} // namespace

// Starts from the sorted order and steps through the permutations, coming round after their full
// number. Three programs have 6 orders: turn 0 gives 0 1 2, turn 1 gives 0 2 1, and turn 7 gives 0
// 2 1 again. `turn` is expected not to be negative, and the count of orders fits an int up to 12
// programs.
std::vector<std::size_t> turnOrder(std::size_t programs, int turn) {
    std::vector<std::size_t> order(programs);
    std::iota(order.begin(), order.end(), std::size_t{0});
    int orders = 1;
    for (std::size_t count = 2; count <= programs; ++count) {
        orders *= static_cast<int>(count);
    }
    for (int step = 0; step < turn % orders; ++step) {
        std::next_permutation(order.begin(), order.end());
    }
    return order;
}

Quartiles Quartiles::of(std::vector<double> values) {
    // No measures give three zeros; without this, the size less one below would wrap round.
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    const auto at = [&](double share) {
        // The place falls between two sorted measures and is weighed by its fraction. For 1, 2, 3,
        // 10 the lower quartile is at place 0.75 and gives 1.75, the median at 1.5 gives 2.5, and
        // the upper at 2.25 gives 4.75.
        const double place = share * static_cast<double>(values.size() - 1);
        const auto below = static_cast<std::size_t>(place);
        // Held to the last measure, so that a single value serves as its own neighbour and gives
        // all three quartiles.
        const std::size_t above = std::min(below + 1, values.size() - 1);
        return values[below] + (values[above] - values[below]) * (place - static_cast<double>(below));
    };
    return {at(0.25), at(0.5), at(0.75)};
}

Value drawOnTheFloor(const DriverOptions& options, const std::vector<std::string>& scene) {
    const std::string size = sizeOf(options);
    const auto separator = size.find('x');
    std::vector<std::string> command = {programFolder() / "skyrowan-floor", size.substr(0, separator),
                                        size.substr(separator + 1)};
    command.insert(command.end(), scene.begin(), scene.end());
    // With no `stopAt` the floor draws its scene to the end, within 300 seconds, and must tell
    // `frames` instead of the usual first picture. The event is copied out because the `Start` is
    // gone after this statement.
    Value frames = run(command, SPARE_SECONDS * 5, {}, "frames").events["frames"];
    return Value::map({{"frames", frames["frames"]}, {"frameMs", frames["frameMs"]}});
}

void Launches::measure(const DriverOptions& options, Report& report) const {
    const fs::path bin = programFolder();
    const std::string size = sizeOf(options);
    const auto separator = size.find('x');
    const std::vector<std::string> floor = {bin / "skyrowan-floor", size.substr(0, separator),
                                            size.substr(separator + 1)};
    // Looked up before the save is made, so that a wrong program name fails early.
    const fs::path love = findLove(loveProgram);
    const TemporaryFolder loveFolder;
    if (!love.empty()) {
        writeLoveProgram(loveFolder.path(), size.substr(0, separator), size.substr(separator + 1));
    }
    report.progress(fmt::format("start: making a save at level {}", savedLevel));
    // Must live through the rounds, as each launch of the second save copies from it.
    const TemporaryFolder advanced;
    prepareSave(options, advanced.path(), savedLevel);
    Series series[] = {{"empty", {}}, {fmt::format("level{}", savedLevel), advanced.path()}};

    const auto launch = [&](Series& each, int turn, bool isWatched) {
        // A new folder for each launch, so that what the game writes in one start does not change
        // the save the next one begins from.
        const TemporaryFolder save;
        if (!each.folder.empty()) {
            fs::copy(each.folder, save.path(), fs::copy_options::recursive);
        }
        std::vector<std::string> game = {bin / "skyrowan",
                                         "--size",
                                         size,
                                         "--save-dir",
                                         save.path(),
                                         "--time-start",
                                         fmt::format("{}", watchSeconds)};
        if (!options.host.language.empty()) {
            game.insert(game.end(), {"--language", options.host.language});
        }
        if (!options.host.packageFolder.empty()) {
            game.insert(game.end(), {"--package", options.host.packageFolder.string()});
        }
        Pair pair;
        std::vector<Program> programs = {{floor, &pair.floor}};
        if (!love.empty()) {
            programs.push_back({{love, loveFolder.path()}, &pair.love});
        }
        // A watched start runs to its own end, with 70 seconds allowed for a watch of 10. A quick
        // one is killed at its first screen, though it is given the same `--time-start`.
        programs.push_back(isWatched ? Program{game, &pair.game, watchSeconds + SPARE_SECONDS}
                                     : Program{game, &pair.game, SPARE_SECONDS, "firstScreen"});
        runInTurn(programs, turn);
        each.add(pair);
        if (isWatched) {
            each.addWatch(pair.game);
        }
    };
    for (int round = 0; round < rounds; ++round) {
        report.progress(fmt::format("start: round {} of {}", round + 1, rounds));
        // Both saves are launched within each round, so a slow change in the machine's load
        // reaches both instead of one.
        for (Series& each : series) {
            // Each pair takes the next order of its programs, so that whatever one leaves to the next falls on all
            // alike.
            const int turn = round * (QUICK_PAIRS + 1);
            for (int quick = 0; quick < QUICK_PAIRS; ++quick) {
                launch(each, turn + quick, false);
            }
            launch(each, turn + QUICK_PAIRS, true);
        }
    }
    if (love.empty()) {
        report.progress("start: LÖVE was not measured, since no love program is on the PATH");
    }
    for (const Series& each : series) {
        // The middle of the ratios is not the ratio of the middles. Floors of 100, 200 and 400 ms
        // with games of 300, 400 and 2000 give ratios 3, 2 and 5, so 3 is told, while the medians
        // alone would give 2.
        const Quartiles firstPicture = each.firstPictureRatios.quartiles();
        const Quartiles firstPictureCpu = each.firstPictureCpuRatios.quartiles();
        const Quartiles firstScreen = each.firstScreenRatios.quartiles();
        Value result = Value::map({
            {"scene", "launch"},
            {"save", each.save},
            {"rounds", rounds},
            {"pairs", each.pairs},
            {"floorMs", rounded(each.floors.quartiles().median)},
            {"firstPictureMs", rounded(each.firstPictures.quartiles().median)},
            {"firstScreenMs", rounded(each.firstScreens.quartiles().median)},
            {"firstPictureToFloor", rounded(firstPicture.median)},
            {"firstPictureToFloorLower", rounded(firstPicture.lower)},
            {"firstPictureToFloorUpper", rounded(firstPicture.upper)},
            {"firstScreenToFloor", rounded(firstScreen.median)},
            {"firstScreenToFloorLower", rounded(firstScreen.lower)},
            {"firstScreenToFloorUpper", rounded(firstScreen.upper)},
            {"floorCpuMs", rounded(each.floorCpus.quartiles().median)},
            {"firstPictureCpuMs", rounded(each.firstPictureCpus.quartiles().median)},
            {"firstPictureCpuToFloor", rounded(firstPictureCpu.median)},
            {"firstPictureCpuToFloorLower", rounded(firstPictureCpu.lower)},
            {"firstPictureCpuToFloorUpper", rounded(firstPictureCpu.upper)},
            {"eachShowedItsScreen", each.eachShowedItsScreen},
            {"stalls", each.stalls},
            {"longestFrameCpuMs", roundToHundredths(each.longestFrameCpuMs)},
            {"peakMiB", roundToHundredths(each.peakMiB)},
            {"settledFramesPerSecond", roundToHundredths(median(each.settledFrameRates))},
            {"settledCpuShare", roundToHundredths(median(each.settledCpuShares))},
            {"settledPixelsAFrame", median(each.settledPixels)},
            {"loveMeasured", !love.empty()},
        });
        // These keys are left out when LÖVE was not launched, so a reader should look at
        // `loveMeasured` first.
        if (!love.empty()) {
            const Quartiles firstScreenToLove = each.firstScreenToLoveRatios.quartiles();
            result.set("loveMs", rounded(each.loves.quartiles().median));
            result.set("firstScreenToLove", rounded(firstScreenToLove.median));
            result.set("firstScreenToLoveLower", rounded(firstScreenToLove.lower));
            result.set("firstScreenToLoveUpper", rounded(firstScreenToLove.upper));
        }
        report.result(result);
    }
}

} // namespace skyrowan
