#include "playtest/bench/Journeys.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "playtest/driver/TemporaryFolder.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace skyrowan {
namespace {

namespace fs = std::filesystem;

constexpr double MILLISECONDS = 1000;

struct Stretch {
    int first = 1;
    int last = 1;
};

/// Stretches of `size` from level 1, and the last `size` levels where they do not end a stretch.
std::vector<Stretch> stretchesTo(int toLevel, int size) {
    std::vector<Stretch> stretches;
    for (int first = 1; first + size - 1 <= toLevel; first += size) {
        stretches.push_back({first, first + size - 1});
    }
    if (stretches.empty() || stretches.back().last != toLevel) {
        stretches.push_back({std::max(1, toLevel - size + 1), toLevel});
    }
    return stretches;
}

std::string quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char letter : text) {
        quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    }
    return quoted + "'";
}

/// By level: the processor seconds summed over its lines (a level lost and played again has a line per try), and
/// its plays, won or lost.
struct Costs {
    std::map<int, double> seconds;
    std::map<int, int> plays;
};

Costs costsOf(const fs::path& lines) {
    Costs costs;
    std::ifstream file(lines);
    for (std::string line; std::getline(file, line);) {
        const Value parsed = Json::parse(line);
        if (parsed["level"].isNumber() && parsed["cpuSeconds"].isNumber()) {
            const int level = parsed["level"].toInt();
            costs.seconds[level] += parsed["cpuSeconds"].toNumber();
            const std::string outcome = parsed["outcome"].toString();
            costs.plays[level] += outcome == "won" || outcome == "lost" ? 1 : 0;
        }
    }
    return costs;
}

template <class Number>
Number sumOver(const std::map<int, Number>& byLevel, const Stretch& stretch) {
    Number sum = 0;
    for (auto level = byLevel.lower_bound(stretch.first); level != byLevel.end() && level->first <= stretch.last;
         ++level) {
        sum += level->second;
    }
    return sum;
}

double msPerLevel(const Costs& costs, const Stretch& stretch) {
    return MILLISECONDS * sumOver(costs.seconds, stretch) / (stretch.last - stretch.first + 1);
}

/// The two processes lose a level a different number of times, since they draw their moves from the seed at
/// different points: a game's cost sets them beside each other without that.
double msPerPlay(const Costs& costs, const Stretch& stretch) {
    const int plays = sumOver(costs.plays, stretch);
    return plays > 0 ? MILLISECONDS * sumOver(costs.seconds, stretch) / plays : 0;
}

} // namespace

void Journeys::measure(const DriverOptions& options, Report& report) const {
    if (toLevel < 2 || stretch < 1) {
        throw Error("A journey's bench needs a level past 1 and stretches of a level at least.");
    }
    const TemporaryFolder folder;
    const std::string playtest = program.empty() ? fs::read_symlink("/proc/self/exe").string() : program;
    const std::string package =
        options.host.packageFolder.empty() ? "" : " --package " + quoted(options.host.packageFolder.string());
    const auto command = [&](const std::string& range, const fs::path& lines) {
        return quoted(playtest) + " journey " + range + package + " --json > " + quoted(lines.string()) +
               " 2>/dev/null";
    };
    const std::vector<Stretch> stretches = stretchesTo(toLevel, stretch);

    report.progress(
        fmt::format("the journey to {} in one process, and its stretches in fresh ones beside it", toLevel));
    const fs::path sessionLines = folder.path() / "session.jsonl";
    std::atomic<bool> sessionPlayed = false;
    std::thread session([&] {
        sessionPlayed = std::system(command(fmt::format("--to-level {}", toLevel), sessionLines).c_str()) == 0;
    });
    std::mutex taking;
    std::size_t next = 1; // the first stretch begins at the empty save, where the session does
    std::vector<char> played(stretches.size(), 0);
    std::vector<std::thread> fresh;
    for (int job = 1; job < std::max(2, jobs); ++job) {
        fresh.emplace_back([&] {
            for (;;) {
                std::size_t index = 0;
                {
                    const std::lock_guard lock(taking);
                    if (next >= stretches.size()) {
                        return;
                    }
                    index = next++;
                }
                const Stretch& range = stretches[index];
                const fs::path lines = folder.path() / fmt::format("fresh-{}.jsonl", range.first);
                played[index] = static_cast<char>(
                    std::system(command(fmt::format("--from-level {} --to-level {}", range.first, range.last), lines)
                                    .c_str()) == 0);
            }
        });
    }
    session.join();
    for (std::thread& thread : fresh) {
        thread.join();
    }
    if (!sessionPlayed) {
        throw Error("The journey to {} did not end well.", toLevel);
    }

    const auto sessionCosts = costsOf(sessionLines);
    const double second = stretches.size() > 1 ? msPerLevel(sessionCosts, stretches[1]) : 0;
    double worstToFresh = 0;
    double worstPlayToFresh = 0;
    // A stretch with no fresh process beside it would leave the worst ratios looking better than they are.
    std::vector<std::string> unmeasured;
    for (std::size_t index = 0; index < stretches.size(); ++index) {
        const Stretch& range = stretches[index];
        const double ms = msPerLevel(sessionCosts, range);
        Value line = Value::map({{"scene", "journey"},
                                 {"levels", fmt::format("{}-{}", range.first, range.last)},
                                 {"sessionMsPerLevel", roundToHundredths(ms)},
                                 {"sessionPlays", sumOver(sessionCosts.plays, range)},
                                 {"sessionMsPerPlay", roundToHundredths(msPerPlay(sessionCosts, range))}});
        if (index > 0 && played[index]) {
            const Costs freshCosts = costsOf(folder.path() / fmt::format("fresh-{}.jsonl", range.first));
            const double freshMs = msPerLevel(freshCosts, range);
            line.set("freshPlays", sumOver(freshCosts.plays, range));
            line.set("freshMsPerLevel", roundToHundredths(freshMs));
            const double freshPlayMs = msPerPlay(freshCosts, range);
            line.set("freshMsPerPlay", roundToHundredths(freshPlayMs));
            if (freshMs > 0) {
                line.set("toFresh", roundToHundredths(ms / freshMs));
                worstToFresh = std::max(worstToFresh, ms / freshMs);
            }
            if (freshPlayMs > 0) {
                const double playToFresh = msPerPlay(sessionCosts, range) / freshPlayMs;
                line.set("playToFresh", roundToHundredths(playToFresh));
                worstPlayToFresh = std::max(worstPlayToFresh, playToFresh);
            }
        }
        if (index > 0 && !played[index]) {
            unmeasured.push_back(fmt::format("the fresh process of levels {}-{} did not end well, so the session's "
                                             "stretch there is set beside none",
                                             range.first, range.last));
        }
        if (second > 0) {
            line.set("toSecondStretch", roundToHundredths(ms / second));
        }
        report.result(line);
    }
    const double last = msPerLevel(sessionCosts, stretches.back());
    report.result(Value::map({{"scene", "journey"},
                              {"levels", fmt::format("1-{}", toLevel)},
                              {"sessionMsPerLevel", roundToHundredths(msPerLevel(sessionCosts, {1, toLevel}))},
                              {"worstToFresh", roundToHundredths(worstToFresh)},
                              {"worstPlayToFresh", roundToHundredths(worstPlayToFresh)},
                              {"lastToSecondStretch", roundToHundredths(second > 0 ? last / second : 0)}}));
    report.faults(unmeasured, options.seed);
}

} // namespace skyrowan
