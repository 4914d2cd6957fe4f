#include "playtest/bench/Rests.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "playtest/bench/Launches.h"
#include "playtest/driver/TemporaryFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ranges>
#include <sstream>
#include <thread>

extern char** environ;

namespace skyrowan {
namespace {

namespace fs = std::filesystem;
using Moment = std::chrono::steady_clock;

/// A child process with its standard output in a file, ended by its own time or killed when this goes.
class Child {
public:
    Child(const std::vector<std::string>& command, const std::map<std::string, std::string>& setting,
          const fs::path& output = "/dev/null") {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> arguments;
        for (const std::string& argument : command) {
            arguments.push_back(const_cast<char*>(argument.c_str()));
        }
        arguments.push_back(nullptr);
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view text(*variable);
            if (!setting.contains(std::string(text.substr(0, text.find('='))))) {
                variables.emplace_back(text);
            }
        }
        for (const auto& [name, value] : setting) {
            variables.push_back(name + "=" + value);
        }
        std::vector<char*> environment;
        for (std::string& variable : variables) {
            environment.push_back(variable.data());
        }
        environment.push_back(nullptr);
        const int failure = posix_spawnp(&_pid, arguments[0], &actions, nullptr, arguments.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) {
            throw Error("Cannot start {}.", command.front());
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            wait();
        }
    }

    pid_t pid() const { return _pid; }
    int wait() {
        int status = 0;
        if (_pid > 0) {
            ::waitpid(_pid, &status, 0);
            _pid = 0;
        }
        return status;
    }

private:
    pid_t _pid = 0;
};

/// Runs a command to its end; false when it failed.
bool runToEnd(const std::vector<std::string>& command, const std::map<std::string, std::string>& setting,
              const fs::path& output = "/dev/null") {
    Child child(command, setting, output);
    const int status = child.wait();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The processor time that a process has taken, its own and the kernel's for it, in seconds.
double cpuSecondsOf(pid_t pid) {
    std::ifstream file(fmt::format("/proc/{}/stat", pid));
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the name, which may hold spaces, begin after its closing parenthesis.
    const auto after = text.rfind(')');
    if (after == std::string::npos) {
        return 0;
    }
    std::istringstream fields(text.substr(after + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; fields >> field && index <= 15; ++index) {
        if (index == 14 || index == 15) {
            ticks += std::stod(field);
        }
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The most resident memory that a process has held, in MiB, as the kernel counts it; 0 where it cannot be read.
double peakMiBOf(pid_t pid) {
    std::ifstream file(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("VmHWM:")) {
            constexpr double KIB_PER_MIB = 1024;
            return std::stod(line.substr(line.find_first_not_of(" \t", 6))) / KIB_PER_MIB;
        }
    }
    return 0;
}

/// Sets the kernel's count of a process's peak back to what it holds now (`clear_refs`); false where it cannot.
bool resetPeakOf(pid_t pid) {
    std::ofstream file(fmt::format("/proc/{}/clear_refs", pid));
    file << "5";
    file.flush();
    return file.good();
}

/// The display of the environment, or a virtual one of the screen's size that lives as long as this.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& size) {
        if (const char* display = std::getenv("DISPLAY"); display && *display) {
            _display = display;
            return;
        }
        const TemporaryFolder folder;
        const fs::path told = folder / "display";
        // The server writes the number of the display that it took once it listens.
        const std::string command =
            fmt::format("exec Xvfb -displayfd 3 -screen 0 {}x24 -nolisten tcp 3>'{}'", size, told.string());
        _server = std::make_unique<Child>(std::vector<std::string>{"sh", "-c", command},
                                          std::map<std::string, std::string>{});
        for (int tries = 0; tries < 100 && (!fs::exists(told) || fs::file_size(told) == 0); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::ifstream number(told);
        std::string display;
        if (!(number >> display)) {
            throw Error("The virtual display (Xvfb) did not start.");
        }
        _display = ":" + display;
    }

    const std::string& display() const { return _display; }

private:
    std::string _display;
    std::unique_ptr<Child> _server;
};

void sleepUntil(Moment::time_point start, double seconds) {
    std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<std::int64_t>(seconds * 1e6)));
}

/// A save at the level, as `bench start` makes its own.
void makeSave(const DriverOptions& options, const fs::path& folder, int level) {
    const fs::path playtest = fs::read_symlink("/proc/self/exe");
    std::vector<std::string> command = {playtest.string(),     "notifications", "--level",
                                        std::to_string(level), "--save-dir",    folder.string()};
    if (!options.host.packageFolder.empty()) {
        command.insert(command.end(), {"--package", options.host.packageFolder.string()});
    }
    if (!runToEnd(command, {})) {
        throw Error("The save at level {} could not be made.", level);
    }
}

/// The `content` folder of the source tree above the program's, if any.
fs::path contentAbove(const fs::path& bin) {
    for (fs::path at = bin; !at.empty() && at != at.parent_path(); at = at.parent_path()) {
        if (fs::is_directory(at / "content" / "configs")) {
            return at / "content";
        }
    }
    return {};
}

/// A developer's package baked from the sources, with the console alone switched on.
void bakeWithConsole(const fs::path& bin, const fs::path& content, const fs::path& folder) {
    const fs::path debug = folder / "debug.json";
    std::ofstream(debug) << R"({"console": true})";
    const std::vector<std::string> command = {(bin / "skyrowan-bake").string(), "--content", content.string(), "--out",
                                              (folder / "package").string(),    "--debug",   debug.string()};
    if (!runToEnd(command, {})) {
        throw Error("A developer's package could not be baked from {}.", content.string());
    }
}

} // namespace

const std::vector<Rests::Screen>& Rests::all() {
    // The touches are a player's on a window of 540 × 960: the level's dialog closed by its cross, the settings'
    // and the coins' buttons of the map, the dialog's Play, the offer's cross that a later save's start may show,
    // and the jigsaw dialog's Play.
    static const std::vector<Screen> screens = {
        {"levelStart", 8, {}, 10, "the map's loops behind the dialog, the heroine above it, the helpers' idles"},
        {"map", 8, {{6, 468, 200}}, 14, "the heroine, the current marker's pulse, the petals, two pulsing buttons"},
        {"settings", 8, {{6, 468, 200}, {8, 492, 908}}, 14, "the heroine above the dialog, the map's loops"},
        {"shop", 8, {{6, 468, 200}, {8, 330, 42}}, 14, "the map's loops behind the bank"},
        {"board", 12, {{6, 270, 700}}, 22, "the heroine's idle, the bear cub's, the helper's, the chips' idles"},
        {"map100",
         100,
         {{7, 483, 147}},
         14,
         "the jigsaw's dialog over the map at level 100, which opens at every start"},
        {"map1100", 1100, {{7, 483, 147}}, 14, "the jigsaw's dialog over the map at level 1100"},
        {"jigsaw", 100, {{7, 483, 147}, {10, 268, 688}}, 24, "nothing, once the pieces are dealt"},
        // At level 20, past the offer and the level's dialog, the console switches the realms on (`/EEMode 1`); a tap
        // on the map takes the touches back from it, the realm's button opens its invitation, whose Let's go leads to
        // the realm's map and the dialog of its first level, closed by its cross.
        {"realmMap",
         20,
         {{7, 485, 147}, {9, 468, 200}, {22, 300, 500}, {23, 493, 127}, {29, 270, 698}, {37, 488, 290}},
         42,
         "the realm's map: the heroine, its markers and loops",
         {{11, "grave", ""}, {11.5, "", "/EEMode 1"}, {12, "Return", ""}, {12.5, "grave", ""}},
         true},
    };
    return screens;
}

void Rests::measure(const DriverOptions& options, Report& report) const {
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    const std::string size =
        options.host.width > 0 ? fmt::format("{}x{}", options.host.width, options.host.height) : "540x960";
    std::vector<const Screen*> chosen;
    for (const Screen& screen : all()) {
        if (screens.empty() || std::ranges::find(screens, screen.name) != screens.end()) {
            chosen.push_back(&screen);
        }
    }
    if (chosen.empty()) {
        throw Error("There is no such screen at rest.");
    }
    const VirtualDisplay display(size);
    std::map<int, std::unique_ptr<TemporaryFolder>> saves;
    for (const Screen* screen : chosen) {
        if (!saves.contains(screen->level)) {
            report.progress(fmt::format("rest: making a save at level {}", screen->level));
            saves[screen->level] = std::make_unique<TemporaryFolder>();
            makeSave(options, saves[screen->level]->path() / "save", screen->level);
        }
    }
    std::unique_ptr<TemporaryFolder> developer;
    if (std::ranges::any_of(chosen, &Screen::needsConsole)) {
        const fs::path sources = content.empty() ? contentAbove(bin) : fs::path(content);
        if (sources.empty()) {
            report.progress("rest: no content's sources for a developer's package (--rest-content): the screens that "
                            "need the console are left out");
            std::erase_if(chosen, [](const Screen* screen) { return screen->needsConsole; });
        } else {
            report.progress("rest: baking a developer's package");
            developer = std::make_unique<TemporaryFolder>();
            bakeWithConsole(bin, sources, developer->path());
        }
    }
    const std::map<std::string, std::string> setting = {{"DISPLAY", display.display()}, {"SDL_AUDIODRIVER", "dummy"}};
    for (int round = 0; round < rounds; ++round) {
        for (const Screen* screen : chosen) {
            report.progress(fmt::format("rest: {}, round {} of {}", screen->name, round + 1, rounds));
            const TemporaryFolder run;
            fs::copy(saves[screen->level]->path() / "save", run / "save", fs::copy_options::recursive);
            // The game leaves by itself a second after the measure, telling how its last seconds went.
            std::vector<std::string> game = {(bin / "skyrowan").string(),
                                             "--size",
                                             size,
                                             "--save-dir",
                                             (run / "save").string(),
                                             "--time-start",
                                             fmt::format("{}", screen->fromSeconds + seconds + 1)};
            if (screen->needsConsole) {
                game.insert(game.end(), {"--package", (developer->path() / "package").string()});
            } else if (!options.host.packageFolder.empty()) {
                game.insert(game.end(), {"--package", options.host.packageFolder.string()});
            }
            const auto start = Moment::now();
            Child child(game, setting, run / "told.jsonl");
            std::string window;
            // The taps and the keys in the order of their moments.
            std::vector<std::pair<double, std::vector<std::string>>> actions;
            for (const Screen::Tap& tap : screen->taps) {
                actions.push_back(
                    {tap.atSeconds,
                     {"mousemove", "--window", "", std::to_string(tap.x), std::to_string(tap.y), "click", "1"}});
            }
            for (const Screen::Keys& keys : screen->keys) {
                actions.push_back({keys.atSeconds, keys.key.empty()
                                                       ? std::vector<std::string>{"type", "--window", "", keys.text}
                                                       : std::vector<std::string>{"key", "--window", "", keys.key}});
            }
            std::ranges::stable_sort(actions, {}, &std::pair<double, std::vector<std::string>>::first);
            for (auto& [atSeconds, action] : actions) {
                sleepUntil(start, atSeconds);
                if (window.empty()) {
                    runToEnd({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Skyrowan$"}, setting,
                             run / "window");
                    std::ifstream(run / "window") >> window;
                }
                action[2] = window;
                action.insert(action.begin(), "xdotool");
                runToEnd(action, setting);
            }
            sleepUntil(start, screen->fromSeconds);
            const double before = cpuSecondsOf(child.pid());
            const auto measureStart = Moment::now();
            // The window's own peaks, read from outside it as a player's system would: on the way to the screen, and
            // while it stands, before the game leaves.
            const double peakBeforeRest = peakMiBOf(child.pid());
            const bool isPeakReset = resetPeakOf(child.pid());
            sleepUntil(start, screen->fromSeconds + seconds);
            const double after = cpuSecondsOf(child.pid());
            const auto measureEnd = Moment::now();
            // A count that could not be set back still holds the launch's peak, the screen's standing time with it;
            // only what the window held while it stood is then unknown.
            const double peakAtEnd = peakMiBOf(child.pid());
            const double peak = std::max(peakBeforeRest, peakAtEnd);
            // The share is of the time between the two readings, which a loaded machine may stretch past the seconds
            // asked for.
            const double measuredSeconds = std::chrono::duration<double>(measureEnd - measureStart).count();
            child.wait();
            Value end;
            std::ifstream told(run / "told.jsonl");
            for (std::string line; std::getline(told, line);) {
                if (line.starts_with('{') && line.find("\"event\":\"end\"") != std::string::npos) {
                    end = Json::parse(line);
                }
            }
            const double settledSeconds = end["settledSeconds"].toNumber();
            report.result(Value::map({
                {"scene", "rest"},
                {"screen", screen->name},
                {"level", screen->level},
                {"moves", screen->moves},
                {"seconds", roundToHundredths(measuredSeconds)},
                {"cpuPercent", measuredSeconds > 0 ? roundToHundredths((after - before) / measuredSeconds * 100) : 0.0},
                {"framesPerSecond",
                 settledSeconds > 0 ? roundToHundredths(end["settledFrames"].toNumber() / settledSeconds) : 0.0},
                {"pixelsAFrame", end["settledPixelsAFrame"]},
                {"shadedAFrame", end["settledShadedAFrame"]},
                {"peakMiB", peak > 0 ? Value(roundToHundredths(peak)) : end["peakMiB"]},
                {"peakBeforeRestMiB", roundToHundredths(peakBeforeRest)},
                {"peakAtRestMiB", isPeakReset ? Value(roundToHundredths(peakAtEnd)) : Value()},
            }));
        }
    }
}

} // namespace skyrowan
