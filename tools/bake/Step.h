#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Bundle.h"
#include "bake/support/Cache.h"
#include "bake/support/Package.h"
#include "bake/support/Problems.h"
#include "bake/support/System.h"

namespace skyrowan::bake {

/// All that one bake shares.
struct Bakery {
    Cache cache;
    Package package;
    Problems& problems;
    /// The game's own comes first.
    std::deque<Bundle> bundles = {};
    bool isVerbose = false;
    /// A file whose object becomes the "debug" section of the game's project configuration; empty: none.
    fs::path debugSection = {};
    /// Set by a fault that makes the whole package unusable; the package is then left as it was.
    bool isRefused = false;
};

/// One kind of work on one bundle; every bundle has been through the earlier steps.
class Step {
public:
    Step(Bakery& bakery, Bundle& bundle) : _bakery(bakery), _bundle(bundle) {}
    virtual ~Step() = default;

    virtual void run() = 0;

protected:
    /// Calls `read` with each such file below the bundle's folder, and blames the file for what it throws.
    void forEachSource(const fs::path& folder, std::string_view extension,
                       const std::function<void(const fs::path&)>& read);

    /// Queues slow work, which must leave the bundle alone, for `finishJobs`.
    void addJob(const fs::path& file, std::function<void()> work);

    /// Does the queued work on all cores.
    void finishJobs();

    Bakery& _bakery;
    Bundle& _bundle;

private:
    /// Work together with the file to blame for it.
    struct Job {
        fs::path file;
        std::function<void()> work;
    };

    std::vector<Job> _jobs;
};

} // namespace skyrowan::bake
