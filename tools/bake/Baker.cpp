/*
 * Bakes a content folder into a package and returns the problems met on the way. The sources are
 * split into bundles, and one Bakery carries these, the cache, the package and the problems
 * through a fixed order of steps. The package is committed unless the bake is refused, and sealed
 * with a fingerprint of its inputs only when no problem was recorded.
 */
#include "bake/Baker.h"

#include "bake/steps/ArtStep.h"
#include "bake/steps/AssetListStep.h"
#include "bake/steps/ConfigOutputStep.h"
#include "bake/steps/ConfigStep.h"
#include "bake/steps/FilmStep.h"
#include "bake/steps/FontStep.h"
#include "bake/steps/LevelStep.h"
#include "bake/steps/MapStep.h"
#include "bake/steps/MotionStep.h"
#include "bake/steps/ReferenceCheck.h"
#include "bake/steps/SoundStep.h"
#include "bake/steps/TextStep.h"
#include "bake/steps/TutorialStep.h"
#include "bake/steps/ViewStep.h"

#include <fstream>

namespace skyrowan::bake {

namespace {

template <typename StepType>
void runStep(Bakery& bakery) {
    for (auto& bundle : bakery.bundles) {
        bakery.problems.guard(bundle.source, [&] { StepType(bakery, bundle).run(); });
    }
}

// A step goes through the bundles before the next step begins, so it can build on what earlier
// ones made of another bundle too. ConfigOutputStep stands last because steps may add to the
// configs until they are written.
void runSteps(Bakery& bakery) {
    runStep<ConfigStep>(bakery);
    runStep<ViewStep>(bakery);
    runStep<MapStep>(bakery);
    runStep<ArtStep>(bakery);
    runStep<MotionStep>(bakery);
    runStep<FilmStep>(bakery);
    runStep<FontStep>(bakery);
    runStep<TextStep>(bakery);
    runStep<LevelStep>(bakery);
    runStep<TutorialStep>(bakery);
    runStep<SoundStep>(bakery);
    runStep<AssetListStep>(bakery);
    runStep<ReferenceCheck>(bakery);
    runStep<ConfigOutputStep>(bakery);
}

void findBundles(Bakery& bakery, const fs::path& content) {
    const auto add = [&](Bundle::Role role, const fs::path& source, const std::string& target) {
        auto& bundle = bakery.bundles.emplace_back();
        bundle.role = role;
        bundle.source = source;
        bundle.target = target;
        if (role != Bundle::Role::Game) {
            bundle.drawings.setFallback(&bakery.bundles.front().drawings);
        }
    };
    // The game's bundle has to be added first, since the later ones take front() for their
    // fallback drawings.
    add(Bundle::Role::Game, content, "");
    add(Bundle::Role::Preloader, content / "preloader", "preloader/android/");
    for (const auto& folder : entriesOf(content / "episodes")) {
        add(Bundle::Role::Episode, folder, fmt::format("expansion/episodes/{}/", folder.filename().string()));
    }
}

/// Covers the baker itself, since a new build of it may bake differently.
std::string sourceFingerprint(const BakeOptions& options) {
    std::string fingerprint = fmt::format("{} {} ", fs::last_write_time("/proc/self/exe").time_since_epoch().count(),
                                          fingerprintOf(options.content));
    if (!options.debugSection.empty()) {
        std::ifstream file(options.debugSection, std::ios::binary);
        fingerprint += std::string(std::istreambuf_iterator<char>(file), {});
    }
    return fingerprint;
}

void bakeUnlessCurrent(const BakeOptions& options, Problems& problems) {
    Bakery bakery{.cache = Cache(options.cache),
                  .package = Package(options.out),
                  .problems = problems,
                  .isVerbose = options.isVerbose,
                  .debugSection = options.debugSection};
    // Taken before the steps run, so sources edited during the bake no longer match the seal at
    // the next run.
    const auto fingerprint = sourceFingerprint(options);
    if (!options.isVerbose && bakery.package.isSealedFor(fingerprint)) {
        return;
    }
    findBundles(bakery, options.content);
    runSteps(bakery);
    if (bakery.isRefused) {
        return;
    }
    bakery.package.commit();
    bakery.cache.trim();
    // Without a seal the next run bakes again and reports the remaining problems, instead of
    // returning early with none.
    if (problems.lines().empty()) {
        bakery.package.seal(fingerprint);
    }
}

} // namespace

std::set<std::string> bakeContent(const BakeOptions& options) {
    Problems problems;
    // This outer guard covers the work outside the steps, such as the fingerprint, the search for
    // bundles and the commit.
    problems.guard(options.out, [&] { bakeUnlessCurrent(options, problems); });
    return problems.lines();
}

} // namespace skyrowan::bake
