#include "playtest/bench/Journeys.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "playtest/bots/Handover.h"
#include "playtest/driver/TemporaryFolder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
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
/// Between two looks at how far the session has come.
constexpr auto WAITING = std::chrono::milliseconds(100);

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
/// its plays, won or lost. Beside them each play as it went: its level, and its outcome with what it left.
struct Costs {
    std::map<int, double> seconds;
    std::map<int, int> plays;
    std::vector<std::pair<int, std::string>> played;
};

/// What a play's line tells of how it went, as a text to set beside another's.
std::string howItWent(const Value& line) {
    Value went = Value::map();
    for (const char* field : {"outcome", "lives", "coins", "soft", "savedLevel", "boosters"}) {
        went.set(field, line[field]);
    }
    return Json::write(went);
}

Costs costsOf(const fs::path& lines) {
    Costs costs;
    std::ifstream file(lines);
    for (std::string line; std::getline(file, line);) {
        const Value parsed = Json::parse(line);
        if (parsed["level"].isNumber() && parsed["cpuSeconds"].isNumber()) {
            const int level = parsed["level"].toInt();
            costs.seconds[level] += parsed["cpuSeconds"].toNumber();
            const std::string outcome = parsed["outcome"].toString();
            if (outcome == "won" || outcome == "lost") {
                ++costs.plays[level];
                costs.played.emplace_back(level, howItWent(parsed));
            }
        }
    }
    return costs;
}

/// The first level of the stretch that the two played otherwise, or 0 where each play went as the other's.
int firstPartingIn(const Costs& session, const Costs& fresh, const Stretch& stretch) {
    const auto within = [&stretch](const Costs& costs) {
        std::vector<std::pair<int, std::string>> plays;
        std::ranges::copy_if(costs.played, std::back_inserter(plays), [&stretch](const auto& play) {
            return play.first >= stretch.first && play.first <= stretch.last;
        });
        return plays;
    };
    const auto ours = within(session);
    const auto theirs = within(fresh);
    const auto [parting, _] = std::ranges::mismatch(ours, theirs);
    if (parting != ours.end()) {
        return parting->first;
    }
    return ours.size() == theirs.size() ? 0 : theirs[ours.size()].first;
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

/// A level's cost set beside the plays that it took.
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
    // The session hands over at the start of each later stretch, so that its fresh process plays the same plays.
    const fs::path handovers = folder.path() / "handovers";
    std::string handOvers;
    for (std::size_t index = 1; index < stretches.size(); ++index) {
        handOvers += fmt::format(" {}", stretches[index].first);
    }
    if (!handOvers.empty()) {
        handOvers = fmt::format(" --hand-over-at{} --hand-over-to {}", handOvers, quoted(handovers.string()));
    }

    report.progress(fmt::format("the journey to {} in one process, and its stretches in fresh ones after it", toLevel));
    const fs::path sessionLines = folder.path() / "session.jsonl";
    std::atomic<bool> sessionPlayed = false;
    std::atomic<bool> sessionEnded = false;
    std::thread session([&] {
        sessionPlayed =
            std::system(command(fmt::format("--to-level {}{}", toLevel, handOvers), sessionLines).c_str()) == 0;
        sessionEnded = true;
    });
    // A fresh process goes on from the starts of every play of its stretch that the session has come to.
    const auto hasPassed = [&](const Stretch& range) {
        return sessionEnded || std::ranges::any_of(stretches, [&](const Stretch& later) {
                   return later.first > range.last && HandingOver::hasHandedOver(handovers, later.first);
               });
    };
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
                while (!hasPassed(range)) {
                    std::this_thread::sleep_for(WAITING);
                }
                const fs::path lines = folder.path() / fmt::format("fresh-{}.jsonl", range.first);
                const std::string from = quoted(HandingOver::folderOf(handovers, range.first).string());
                played[index] = static_cast<char>(
                    std::system(
                        command(fmt::format("--go-on-from {} --to-level {}", from, range.last), lines).c_str()) == 0);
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
    // A stretch with no fresh process beside it, or one whose plays went otherwise, would leave the worst ratios
    // looking better or worse than they are.
    std::vector<std::string> faults;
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
            // Set beside plays that went otherwise, the costs would tell of the plays and not of the processes.
            if (const int parting = firstPartingIn(sessionCosts, freshCosts, range); parting > 0) {
                faults.push_back(fmt::format("the fresh process of levels {}-{} played level {} otherwise than "
                                             "the session",
                                             range.first, range.last, parting));
            }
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
            faults.push_back(fmt::format("the fresh process of levels {}-{} did not end well, so the session's "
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
    report.faults(faults, options.seed);
}

} // namespace skyrowan
