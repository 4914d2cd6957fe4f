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

Start run(const std::vector<std::string>& command, double mostSeconds) {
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
    std::string output;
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
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);

    Start start;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        Value event = Json::parse(line);
        event.set("sinceSpawnMs", event["atMs"].toNumber() - spawnedAt);
        start.events.set(event["event"].toString(), event);
    }
    if (!start.events["firstPicture"]) {
        throw Error("{} showed no picture.", command.front());
    }
    return start;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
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

struct Series {
    std::string save;
    fs::path folder;
    std::vector<double> firstPictures;
    std::vector<double> firstScreens;
    int stalls = 0;
    double longestFrameCpuMs = 0;
    double peakMiB = 0;
    std::vector<double> settledFrameRates;
    std::vector<double> settledCpuShares;
    std::vector<double> settledPixels;
    bool eachShowedItsScreen = true;

    void add(const Start& start) {
        firstPictures.push_back(start.msTo("firstPicture"));
        firstScreens.push_back(start.msTo("firstScreen"));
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

} // namespace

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

    std::vector<double> floors;
    for (int round = 0; round < rounds; ++round) {
        // Taken in turn, so that a load on the machine falls on all alike.
        report.progress(fmt::format("start: round {} of {}", round + 1, rounds));
        floors.push_back(run(floor, SPARE_SECONDS).msTo("firstPicture"));
        for (Series& each : series) {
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
            each.add(run(game, watchSeconds + SPARE_SECONDS));
        }
    }
    const double floorMs = median(floors);
    for (const Series& each : series) {
        const double firstPictureMs = median(each.firstPictures);
        const double firstScreenMs = median(each.firstScreens);
        report.result(Value::map({
            {"scene", "launch"},
            {"save", each.save},
            {"rounds", rounds},
            {"floorMs", roundToHundredths(floorMs)},
            {"firstPictureMs", roundToHundredths(firstPictureMs)},
            {"firstScreenMs", roundToHundredths(firstScreenMs)},
            {"firstPictureToFloor", roundToHundredths(firstPictureMs / floorMs)},
            {"firstScreenToFloor", roundToHundredths(firstScreenMs / floorMs)},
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
