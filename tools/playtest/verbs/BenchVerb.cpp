/*
 * Times the scenes of the game, with a bare program's drawing as a yardstick on request. The run
 * hands rest, journey and openings to measurers of their own and returns; otherwise it walks the
 * table of scenes and measures those that match. Each measurement plays the scene in a child
 * process with the GL driver and in another without it, and merges the two into one result. With
 * the floor wanted, FloorFrames prepares a command for the bare program, which runs before and
 * after the play with the driver.
 */
#include "playtest/verbs/BenchVerb.h"

#include "playtest/Usage.h"
#include "playtest/bench/Launches.h"
#include "playtest/bench/Scenes.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/TemporaryFolder.h"

#include <optional>

namespace skyrowan {
namespace {

/// How the bare floor program does what a scene does: on its own, from what the scene's frames handed to the
/// renderer, or not at all.
enum class Floor { Own, Quads, None };

struct Scene {
    std::string_view name;
    void (*play)(FrameMeter&);
    Floor floor;
};

// A scene added here is offered as an argument and played by run without further changes. The
// start scene has no floor, so asking for one adds nothing to its result.
constexpr Scene SCENES[] = {
    {"sprites", playSpritesScene, Floor::Own}, {"cascade", playCascadeScene, Floor::Quads},
    {"start", playStartScene, Floor::None},    {"level", playLevelScene, Floor::Quads},
    {"map", playMapScene, Floor::Quads},
};

/// Not among all the scenes: they take minutes.
constexpr auto OPENINGS = "openings";
constexpr auto REST = "rest";
constexpr auto JOURNEY = "journey";

/// The sprites scene's, which the floor draws alike.
constexpr int FLOOR_SPRITES = 20'000;

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const Scene& scene : SCENES) {
        names.emplace_back(scene.name);
    }
    // These three are not in the table, since run hands them to other measurers, but the argument
    // must still accept them.
    names.emplace_back(OPENINGS);
    names.emplace_back(REST);
    names.emplace_back(JOURNEY);
    return names;
}

ChildProcess::Outcome playApart(const Scene& scene, const DriverOptions& options, FrameMeter::Drawing drawing,
                                const std::filesystem::path& recording = {}) {
    // This runs in the child process, so the peak memory it reads is that of one play alone. It
    // captures by reference, which holds because playApart waits for the child before it returns.
    const auto play = [&] {
        FrameMeter meter(options, drawing, recording);
        scene.play(meter);
        Value fields = Value::map({{"frameMs", roundToHundredths(meter.meanFrameMs())},
                                   {"cpuMsP50", roundToHundredths(meter.cpuMs(50))},
                                   {"cpuMsP99", roundToHundredths(meter.cpuMs(99))},
                                   {"drawCalls", meter.mostDrawCalls()},
                                   {"turns", meter.measuredTurns()},
                                   {"peakMiB", roundToHundredths(Usage::peakMiB())}});
        for (const auto& [name, value] : meter.sceneFields().members()) {
            fields.set(name, value);
        }
        return fields;
    };
    // Measured on the heap that the game's own process has: the copy's own keeps every large block it freed.
    return ChildProcess(play, ChildProcess::Heap::Library).wait();
}

/// The bare floor's time for each step of the scene, or nothing where it cannot draw it.
class FloorFrames {
public:
    // Leaves a command for the bare program, or an empty one where the scene has no floor or its
    // recording failed. For recorded scenes the constructor itself plays the scene once.
    FloorFrames(const Scene& scene, const DriverOptions& options, Report& report) : _options(options) {
        if (scene.floor == Floor::Own) {
            _command = {std::string(scene.name), std::to_string(FLOOR_SPRITES)};
            return;
        }
        if (scene.floor != Floor::Quads) {
            return;
        }
        report.progress(fmt::format("{}: writing down its quads", scene.name));
        const auto recorded = playApart(scene, options, FrameMeter::Drawing::Dry, _folder / "quads");
        report.faults(recorded.faults, options.seed);
        // The size is asked for only after a complete play, as file_size throws when there is no
        // file. An empty recording leaves the command empty.
        if (recorded.isComplete && std::filesystem::file_size(_folder / "quads") > 0) {
            _command = {"quads", (_folder / "quads").string()};
            // The turns of the recorded play, by which draw divides.
            _steps = recorded.result["turns"].toNumber();
        }
    }

    bool canDraw() const { return !_command.empty(); }

    /// Draws them once more.
    void draw(Report& report, std::string_view name) {
        report.progress(fmt::format("{}: on the bare floor", name));
        const Value frames = drawOnTheFloor(_options, _command);
        // The mean is turned back into a total, since the floor's frames need not match the
        // scene's turns. At 2 ms over 300 frames and 150 turns a step takes 4 ms; with no recorded
        // turns the total is divided by the frames and gives 2 ms again.
        const double totalMs = frames["frameMs"].toNumber() * frames["frames"].toNumber();
        _stepMs.push_back(totalMs / (_steps > 0 ? _steps : frames["frames"].toNumber()));
    }

    double meanStepMs() const {
        double sum = 0;
        for (const double ms : _stepMs) {
            sum += ms;
        }
        return _stepMs.empty() ? 0 : sum / static_cast<double>(_stepMs.size());
    }

private:
    // Held by reference, so the options must outlive this object.
    const DriverOptions& _options;
    // The command names a file in this folder, so the folder has to last until the last draw.
    TemporaryFolder _folder;
    std::vector<std::string> _command;
    double _steps = 0;
    std::vector<double> _stepMs;
};

void measure(const Scene& scene, const DriverOptions& options, bool withFloor, Report& report) {
    std::optional<FloorFrames> floor;
    if (withFloor) {
        floor.emplace(scene, options, report);
        if (floor->canDraw()) {
            floor->draw(report, scene.name);
        }
    }
    report.progress(fmt::format("{}: with the GL driver", scene.name));
    const auto real = playApart(scene, options, FrameMeter::Drawing::Real);
    report.faults(real.faults, options.seed);
    // Without a complete play there are no figures to build on, so the scene gets no result. Its
    // faults have been reported by then.
    if (!real.isComplete) {
        return;
    }
    // The floor right before and right after the scene, so that a load that changes meanwhile falls on both.
    if (floor && floor->canDraw()) {
        floor->draw(report, scene.name);
    }
    report.progress(fmt::format("{}: without the GL driver", scene.name));
    const auto dry = playApart(scene, options, FrameMeter::Drawing::Dry);
    // Both plays are alike, so a fault usually shows in both; the same list is told once.
    if (dry.faults != real.faults) {
        report.faults(dry.faults, options.seed);
    }
    // The real run's own fields, with the processor times of the dry one.
    Value result = Value::map({{"scene", scene.name}});
    for (const auto& [name, value] : real.result.members()) {
        result.set(name, value);
    }
    // These replace the times of the play with the driver, which would count the driver's own work
    // too.
    result.set("cpuMsP50", dry.result["cpuMsP50"]);
    result.set("cpuMsP99", dry.result["cpuMsP99"]);
    // The turns serve FloorFrames alone and are not part of the result.
    result.erase("turns");
    if (floor && floor->canDraw()) {
        const double floorMs = floor->meanStepMs();
        result.set("floorFrameMs", roundToHundredths(floorMs));
        // A scene's frame of 6 ms over a floor's step of 4 ms gives 1.5.
        result.set("frameMsToFloor", roundToHundredths(real.result["frameMs"].toNumber() / floorMs));
    }
    report.result(result);
}

} // namespace

void BenchVerb::describe(Arguments& arguments) {
    arguments.addChoice("scene", _sceneName, sceneNames(), "The scene; without it, all but openings, rest and journey");
    arguments.add("--rounds", _launches.rounds,
                  "start: how many times the game and the bare floor are launched in turn, as processes");
    arguments.add("--watch", _watchSeconds, "start: the seconds after each launch in which frames are watched");
    arguments.add("--love", _launches.loveProgram,
                  "start: the LÖVE program launched beside the floor (`love` on the PATH unless told); where there is "
                  "none, LÖVE is not measured");
    arguments.add("--level", _mapLevel, "map: the player's level, whose episode the map opens at");
    arguments.add("--saved-level", _launches.savedLevel,
                  "start: the level of the save that is launched beside the empty one; openings: the level of the "
                  "save whose start is met");
    arguments.add(
        "--only", _openings.exhibits,
        "openings: the gallery's exhibits brought up, by name; one or a few of every kind when none is given; rest: "
        "the screens at rest, by name (levelStart, map, settings, shop, board, map100, map1100, jigsaw, realmMap); "
        "all when none is given");
    arguments.add("--rest-rounds", _rests.rounds, "rest: how many times each screen is launched and measured");
    arguments.add("--rest-seconds", _rests.seconds, "rest: how long each screen is measured");
    arguments.add("--rest-content", _rests.content,
                  "rest: the content's sources, from which a developer's package is baked for the realm's map, which "
                  "the console opens; the source tree's above the program unless told");
    arguments.add("--journey-to", _journeys.toLevel,
                  "journey: the last level of the journey in one process, whose stretches are played fresh beside it");
    arguments.add("--stretch", _journeys.stretch, "journey: the levels of a stretch");
    arguments.add("--journey-jobs", _journeys.jobs, "journey: the processes at once, the long journey among them");
    arguments.addFlag("--floor", _withFloor,
                      "Draw what each scene draws in the bare floor program too, right before and after the scene, "
                      "and tell the scene's frame as a multiple of the floor's");
    arguments.addScreen();
}

void BenchVerb::run(const DriverOptions& options, Report& report) {
    if (_sceneName == REST) {
        // The --only argument is stored with the openings, so rest has to take its screens from
        // there.
        _rests.screens = _openings.exhibits;
        _rests.measure(options, report);
        return;
    }
    if (_sceneName == JOURNEY) {
        _journeys.measure(options, report);
        return;
    }
    if (_sceneName == OPENINGS) {
        // One --saved-level argument serves two measurers: it is stored with the launches and
        // copied here for the openings.
        _openings.savedLevel = _launches.savedLevel;
        _openings.measure(options, report);
        return;
    }
    // A scene's play function takes nothing but the meter, so the map's level has to be set before
    // the scenes are played.
    setMapSceneLevel(_mapLevel);
    for (const Scene& scene : SCENES) {
        if (_sceneName.empty() || _sceneName == scene.name) {
            measure(scene, options, _withFloor, report);
        }
    }
    // A run over all the scenes plays the start scene but launches no processes beside it; that
    // takes naming the scene.
    if (_sceneName == "start") {
        _launches.watchSeconds = _watchSeconds;
        _launches.measure(options, report);
    }
}

} // namespace skyrowan
