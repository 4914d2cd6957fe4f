/*
 * Photographs the chosen exhibits, each in a game of its own, and reports the picture's path with
 * the layout faults found. The work for one exhibit is handed to the child process runner, while a
 * second callback turns each outcome into report entries.
 */
#include "playtest/verbs/GalleryVerb.h"

#include "playtest/driver/ChildProcess.h"
#include "playtest/gallery/Exhibits.h"

namespace skyrowan {

void GalleryVerb::describe(Arguments& arguments) {
    arguments.add("folder", _folder, "Where the pictures go");
    arguments.require("folder");
    arguments.add("--jobs", _jobs, "How many games run at once");
    arguments.add("--only", _only, "The exhibits to take, by name; all when none is given");
    arguments.addScreen();
}

void GalleryVerb::run(const DriverOptions& options, Report& report) {
    std::vector<Exhibit> exhibits;
    // Names must match exactly, and the exhibits keep the order of the full list, whatever the
    // order in --only.
    std::ranges::copy_if(allExhibits(), std::back_inserter(exhibits),
                         [&](const Exhibit& one) { return _only.empty() || std::ranges::count(_only, one.name) > 0; });
    const auto shoot = [&](int index) {
        DriverOptions own = options;
        own.boot = Boot::Nothing;
        own.render = true;
        Driver game(own);
        const Exhibit& exhibit = exhibits[index];
        const LayoutFaults faults = exhibit.present(game);
        // The exhibit's name becomes the file name, so names must be unique within the folder.
        const std::string file = fmt::format("{}/{}.png", _folder, exhibit.name);
        game.savePicture(file);
        return Value::map(
            {{"name", exhibit.name}, {"file", file}, {"clipped", faults.clipped}, {"small", faults.small}});
    };
    // A save folder takes one game at a time.
    const int jobs = options.host.saveFolder.empty() ? _jobs : 1;
    ChildProcess::runAll(std::ssize(exhibits), jobs, shoot, [&](int index, const ChildProcess::Outcome& outcome) {
        for (const std::string& fault : outcome.faults) {
            report.faults({fmt::format("{}: {}", exhibits[index].name, fault)}, options.seed);
        }
        // An incomplete outcome yields no result, though its faults and progress are still
        // reported.
        if (outcome.isComplete) {
            report.result(outcome.result);
        }
        // Index 4 of 12 exhibits reads "5 of 12".
        report.progress(fmt::format("{} of {}", index + 1, exhibits.size()));
    });
}

} // namespace skyrowan
