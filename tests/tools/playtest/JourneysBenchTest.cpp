#include "playtest/bench/Journeys.h"

#include "engine/core/Json.h"
#include "playtest/driver/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace skyrowan {
namespace {

namespace fs = std::filesystem;

/// A stand-in for the playtest program: its journeys tell six levels at 10 ms each in one process and 20 ms in one
/// that goes on from a handover, which fails when it goes on from level `failingFrom` and loses level `losing`.
fs::path standInProgram(const fs::path& folder, int failingFrom, int losing) {
    const fs::path program = folder / "playtest";
    std::ofstream(program)
        << "#!/bin/sh\n"
        << "case \"$*\" in */handovers/" << failingFrom << "' '*) exit 1 ;; esac\n"
        << "cost=0.01\n"
        << "lost=0\n"
        << "case \"$*\" in *--go-on-from*) cost=0.02; lost=" << losing << " ;; esac\n"
        << "for level in 1 2 3 4 5 6; do\n"
        << "  outcome=won; [ $level = $lost ] && outcome=lost\n"
        << "  echo \"{\\\"level\\\":$level,\\\"outcome\\\":\\\"$outcome\\\",\\\"cpuSeconds\\\":$cost}\"\n"
        << "done\n";
    fs::permissions(program, fs::perms::owner_all);
    return program;
}

// The worst ratios are over the stretches set beside a fresh process that played the same plays; one whose fresh
// process failed, or played otherwise, must fail the bench rather than leave the worst looking better than it is.
TEST(JourneysBenchTest, SetsEachStretchBesideItsFreshProcessAndFailsWhereThatFailedOrPlayedOtherwise) {
    const struct {
        int failingFrom;
        int losing;
        std::string fault;
    } cases[] = {{0, 0, ""}, {5, 0, "levels 5-6 did not end well"}, {0, 4, "played level 4 otherwise"}};
    const TemporaryFolder folder;
    for (const auto& [failingFrom, losing, fault] : cases) {
        Journeys journeys;
        journeys.toLevel = 6;
        journeys.stretch = 2;
        journeys.jobs = 2;
        journeys.program = standInProgram(folder.path(), failingFrom, losing).string();
        std::ostringstream results;
        std::ostringstream remarks;
        Report report(Report::Format::Json, results, remarks, false);
        journeys.measure({}, report);

        std::vector<Value> lines;
        std::istringstream told(results.str());
        for (std::string line; std::getline(told, line);) {
            lines.push_back(Json::parse(line));
        }
        ASSERT_EQ(lines.size(), 4U) << results.str();
        EXPECT_EQ(lines[1]["levels"].toString(), "3-4");
        EXPECT_EQ(lines[3]["worstToFresh"].toNumber(), 0.5) << fault;
        EXPECT_EQ(lines[2].has("toFresh"), failingFrom != 5) << fault;
        EXPECT_EQ(report.faultCount(), fault.empty() ? 0 : 1) << remarks.str();
        EXPECT_NE(remarks.str().find(fault), std::string::npos) << remarks.str();
    }
}

} // namespace
} // namespace skyrowan
