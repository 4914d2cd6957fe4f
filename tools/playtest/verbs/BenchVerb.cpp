#include "playtest/verbs/BenchVerb.h"

#include "playtest/Usage.h"
#include "playtest/bench/Launches.h"
#include "playtest/bench/Scenes.h"
#include "playtest/driver/ChildProcess.h"

namespace skyrowan {
namespace {

struct Scene {
    std::string_view name;
    void (*play)(FrameMeter&);
};

constexpr Scene SCENES[] = {
    {"sprites", playSpritesScene}, {"cascade", playCascadeScene}, {"start", playStartScene},
    {"level", playLevelScene},     {"map", playMapScene},
};

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const Scene& scene : SCENES) {
        names.emplace_back(scene.name);
    }
    return names;
}

ChildProcess::Outcome playApart(const Scene& scene, const DriverOptions& options, FrameMeter::Drawing drawing) {
    const auto play = [&] {
        FrameMeter meter(options, drawing);
        scene.play(meter);
        Value fields = Value::map({{"frameMs", roundToHundredths(meter.meanFrameMs())},
                                   {"cpuMsP50", roundToHundredths(meter.cpuMs(50))},
                                   {"cpuMsP99", roundToHundredths(meter.cpuMs(99))},
                                   {"drawCalls", meter.mostDrawCalls()},
                                   {"peakMiB", roundToHundredths(Usage::peakMiB())}});
        for (const auto& [name, value] : meter.sceneFields().members()) {
            fields.set(name, value);
        }
        return fields;
    };
    // Measured on the heap that the game's own process has: the copy's own keeps every large block it freed.
    return ChildProcess(play, ChildProcess::Heap::Library).wait();
}

void measure(const Scene& scene, const DriverOptions& options, Report& report) {
    report.progress(fmt::format("{}: with the GL driver", scene.name));
    const auto real = playApart(scene, options, FrameMeter::Drawing::Real);
    report.faults(real.faults, options.seed);
    if (!real.isComplete) {
        return;
    }
    report.progress(fmt::format("{}: without the GL driver", scene.name));
    const auto dry = playApart(scene, options, FrameMeter::Drawing::Dry);
    if (dry.faults != real.faults) {
        report.faults(dry.faults, options.seed);
    }
    // The real run's own fields, with the processor times of the dry one.
    Value result = Value::map({{"scene", scene.name}});
    for (const auto& [name, value] : real.result.members()) {
        result.set(name, value);
    }
    result.set("cpuMsP50", dry.result["cpuMsP50"]);
    result.set("cpuMsP99", dry.result["cpuMsP99"]);
    report.result(result);
}

} // namespace

void BenchVerb::describe(Arguments& arguments) {
    arguments.addChoice("scene", _sceneName, sceneNames(), "The scene; without it, all");
    arguments.add("--rounds", _launches.rounds,
                  "start: how many times the game and the bare floor are launched in turn, as processes");
    arguments.add("--watch", _watchSeconds, "start: the seconds after each launch in which frames are watched");
    arguments.add("--level", _mapLevel, "map: the player's level, whose episode the map opens at");
    arguments.add("--saved-level", _launches.savedLevel,
                  "start: the level of the save that is launched beside the empty one");
    arguments.addScreen();
}

void BenchVerb::run(const DriverOptions& options, Report& report) {
    setMapSceneLevel(_mapLevel);
    for (const Scene& scene : SCENES) {
        if (_sceneName.empty() || _sceneName == scene.name) {
            measure(scene, options, report);
        }
    }
    if (_sceneName == "start") {
        _launches.watchSeconds = _watchSeconds;
        _launches.measure(options, report);
    }
}

} // namespace skyrowan
