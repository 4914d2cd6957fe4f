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
#include <sstream>

extern char** environ;

namespace skyrowan {
namespace {

namespace fs = std::filesystem;

/// A start that has not ended this long after its watch is killed.
constexpr double SPARE_SECONDS = 60;

double monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

fs::path programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

/// What a program told of its start, a JSON object a line on its standard output, with its moments turned into
/// milliseconds since it was spawned.
struct Start {
    Value events = Value::map();

    double msTo(std::string_view event) const { return events[event]["sinceSpawnMs"].toNumber(); }
};

/// The environment of the children: without a display they draw offscreen through the same GL driver.
std::vector<std::string> childEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        variables.emplace_back(*variable);
    }
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        variables.emplace_back("SDL_VIDEODRIVER=offscreen");
    }
    return variables;
}

/// Runs a program to its end, or until it tells `stopAt`, when it is killed; it must tell `shown`.
Start run(const std::vector<std::string>& command, double mostSeconds, std::string_view stopAt = {},
          std::string_view shown = "firstPicture") {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        throw Error("Cannot make a pipe.");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> arguments;
    for (const std::string& argument : command) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    std::vector<std::string> variables = childEnvironment();
    std::vector<char*> environment;
    for (std::string& variable : variables) {
        environment.push_back(variable.data());
    }
    environment.push_back(nullptr);

    const double spawnedAt = monotonicMs();
    pid_t child = 0;
    const int failure = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failure != 0) {
        ::close(pipe[0]);
        throw Error("Cannot start {}.", command.front());
    }
    Start start;
    std::string output;
    const auto takeLines = [&] {
        for (std::size_t end; (end = output.find('\n')) != std::string::npos; output.erase(0, end + 1)) {
            Value event = Json::parse(std::string_view(output).substr(0, end));
            event.set("sinceSpawnMs", event["atMs"].toNumber() - spawnedAt);
            start.events.set(event["event"].toString(), event);
        }
    };
    for (char buffer[4096];;) {
        pollfd wanted{pipe[0], POLLIN, 0};
        const int waitMs = static_cast<int>(spawnedAt + mostSeconds * 1000 - monotonicMs());
        if (waitMs <= 0 || ::poll(&wanted, 1, waitMs) <= 0) {
            ::kill(child, SIGKILL);
            break;
        }
        const ssize_t count = ::read(pipe[0], buffer, sizeof buffer);
        if (count <= 0) {
            break;
        }
        output.append(buffer, static_cast<std::size_t>(count));
        takeLines();
        if (!stopAt.empty() && start.events[stopAt]) {
            ::kill(child, SIGKILL);
            break;
        }
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    takeLines();
    if (!start.events[shown]) {
        throw Error("{} showed no {}.", command.front(), shown);
    }
    return start;
}

double median(std::vector<double> values) {
    return Quartiles::of(std::move(values)).median;
}

/// A save at the level, made by the real game on the headless host.
void prepareSave(const DriverOptions& options, const fs::path& folder, int levelId) {
    DriverOptions saving = options;
    saving.boot = Boot::Nothing;
    saving.host.saveFolder = folder;
    const int episode = PackagedEpisodes(options.host).episodeOf(levelId);
    const auto outcome = ChildProcess([&] {
                             Driver driver(saving);
                             driver.launchAtLevel(levelId, episode);
                             return Value(true);
                         }).wait();
    if (!outcome.isComplete) {
        throw Error("The save at level {} could not be made: {}", levelId,
                    outcome.faults.empty() ? "" : outcome.faults.back());
    }
}

/// The start of the floor and of the game right beside it.
struct Pair {
    Start floor;
    Start game;

    /// The game's moment over the floor's first picture, not a number where the game did not tell it.
    double ratio(std::string_view event) const { return game.msTo(event) / floor.msTo("firstPicture"); }

    double cpuRatio() const {
        return game.events["firstPicture"]["processCpuMs"].toNumber() /
               floor.events["firstPicture"]["processCpuMs"].toNumber();
    }
};

/// What was measured, leaving out what a program did not tell.
struct Measures {
    std::vector<double> values;

    void add(double value) {
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    Quartiles quartiles() const { return Quartiles::of(values); }
};

struct Series {
    std::string save;
    fs::path folder;
    int pairs = 0;
    Measures floors;
    Measures floorCpus;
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
    bool eachShowedItsScreen = true;

    void add(const Pair& pair) {
        ++pairs;
        floors.add(pair.floor.msTo("firstPicture"));
        floorCpus.add(pair.floor.events["firstPicture"]["processCpuMs"].toNumber());
        firstPictures.add(pair.game.msTo("firstPicture"));
        firstPictureCpus.add(pair.game.events["firstPicture"]["processCpuMs"].toNumber());
        firstScreens.add(pair.game.msTo("firstScreen"));
        firstPictureRatios.add(pair.ratio("firstPicture"));
        firstPictureCpuRatios.add(pair.cpuRatio());
        firstScreenRatios.add(pair.ratio("firstScreen"));
        eachShowedItsScreen = eachShowedItsScreen && pair.game.events["firstScreen"];
    }

    /// Of a start that was watched to its end.
    void addWatch(const Start& start) {
        const Value& end = start.events["end"];
        eachShowedItsScreen = eachShowedItsScreen && end["firstScreen"].toBool();
        stalls = std::max(stalls, end["stalls"].toInt());
        longestFrameCpuMs = std::max(longestFrameCpuMs, end["longestFrameCpuMs"].toNumber());
        peakMiB = std::max(peakMiB, end["peakMiB"].toNumber());
        settledFrameRates.push_back(end["settledFrames"].toNumber() / end["settledSeconds"].toNumber());
        settledCpuShares.push_back(end["settledCpuShare"].toNumber());
        settledPixels.push_back(end["settledPixelsAFrame"].toNumber());
    }
};

std::string sizeOf(const DriverOptions& options) {
    return options.host.width > 0 ? fmt::format("{}x{}", options.host.width, options.host.height) : "540x960";
}

/// Both the floor and the game, one after the other in the order given.
Pair runInTurn(const std::vector<std::string>& floor, const std::vector<std::string>& game, bool isFloorFirst,
               double gameSeconds, std::string_view stopGameAt) {
    Pair pair;
    if (isFloorFirst) {
        pair.floor = run(floor, SPARE_SECONDS);
    }
    pair.game = run(game, gameSeconds, stopGameAt);
    if (!isFloorFirst) {
        pair.floor = run(floor, SPARE_SECONDS);
    }
    return pair;
}

double rounded(double value) {
    return std::isfinite(value) ? roundToHundredths(value) : 0;
}

} // namespace

Quartiles Quartiles::of(std::vector<double> values) {
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    const auto at = [&](double share) {
        const double place = share * static_cast<double>(values.size() - 1);
        const auto below = static_cast<std::size_t>(place);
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
    Value frames = run(command, SPARE_SECONDS * 5, {}, "frames").events["frames"];
    return Value::map({{"frames", frames["frames"]}, {"frameMs", frames["frameMs"]}});
}

void Launches::measure(const DriverOptions& options, Report& report) const {
    const fs::path bin = programFolder();
    const std::string size = sizeOf(options);
    const auto separator = size.find('x');
    const std::vector<std::string> floor = {bin / "skyrowan-floor", size.substr(0, separator),
                                            size.substr(separator + 1)};
    report.progress(fmt::format("start: making a save at level {}", savedLevel));
    const TemporaryFolder advanced;
    prepareSave(options, advanced.path(), savedLevel);
    Series series[] = {{"empty", {}}, {fmt::format("level{}", savedLevel), advanced.path()}};

    const auto launch = [&](Series& each, bool isFloorFirst, bool isWatched) {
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
        const Pair pair = isWatched ? runInTurn(floor, game, isFloorFirst, watchSeconds + SPARE_SECONDS, {})
                                    : runInTurn(floor, game, isFloorFirst, SPARE_SECONDS, "firstScreen");
        each.add(pair);
        if (isWatched) {
            each.addWatch(pair.game);
        }
    };
    for (int round = 0; round < rounds; ++round) {
        report.progress(fmt::format("start: round {} of {}", round + 1, rounds));
        for (Series& each : series) {
            // Half of the pairs launch the floor first, so that whatever the one before leaves to the other falls on
            // both alike.
            for (int quick = 0; quick < QUICK_PAIRS; ++quick) {
                launch(each, quick % 2 == 0, false);
            }
            launch(each, round % 2 == 0, true);
        }
    }
    for (const Series& each : series) {
        const Quartiles firstPicture = each.firstPictureRatios.quartiles();
        const Quartiles firstPictureCpu = each.firstPictureCpuRatios.quartiles();
        const Quartiles firstScreen = each.firstScreenRatios.quartiles();
        report.result(Value::map({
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
        }));
    }
}

} // namespace skyrowan
