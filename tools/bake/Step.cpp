/*
 * Runs one step's work on a bundle, file by file or queued for all cores, and puts each piece
 * under a guard that knows which file to blame.
 */
#include "bake/Step.h"

#include <utility>

namespace skyrowan::bake {

void Step::forEachSource(const fs::path& folder, std::string_view extension,
                         const std::function<void(const fs::path&)>& read) {
    for (const auto& file : filesBelow(_bundle.source / folder, extension)) {
        _bakery.problems.guard(file, [&] { read(file); });
    }
}

void Step::addJob(const fs::path& file, std::function<void()> work) {
    _jobs.push_back({file, std::move(work)});
}

void Step::finishJobs() {
    inParallel(_jobs.size(), [this](std::size_t i) { _bakery.problems.guard(_jobs[i].file, _jobs[i].work); });
    // Without this, a second call would run the same jobs again.
    _jobs.clear();
}

} // namespace skyrowan::bake
