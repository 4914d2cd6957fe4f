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

/// A stand-in for the playtest program: its journeys tell four levels at 10 ms each in one process and 20 ms in a
/// fresh one, and a fresh journey from `failingFrom` fails.
fs::path standInProgram(const fs::path& folder, int failingFrom) {
    const fs::path program = folder / "playtest";
    std::ofstream(program) << "#!/bin/sh\n"
                           << "case \"$*\" in *'--from-level " << failingFrom << " '*) exit 1 ;; esac\n"
                           << "cost=0.01\n"
                           << "case \"$*\" in *--from-level*) cost=0.02 ;; esac\n"
                           << "for level in 1 2 3 4 5 6; do\n"
                           << "  echo \"{\\\"level\\\":$level,\\\"outcome\\\":\\\"won\\\",\\\"cpuSeconds\\\":$cost}\"\n"
                           << "done\n";
    fs::permissions(program, fs::perms::owner_all);
    return program;
}

// The worst ratios are over the stretches set beside a fresh process; one whose fresh process failed must fail the
// bench rather than leave the worst looking better than it is.
TEST(JourneysBenchTest, SetsEachStretchBesideItsFreshProcessAndFailsWhereThatFailed) {
    const TemporaryFolder folder;
    for (const int failingFrom : {0, 5}) {
        Journeys journeys;
        journeys.toLevel = 6;
        journeys.stretch = 2;
        journeys.jobs = 2;
        journeys.program = standInProgram(folder.path(), failingFrom).string();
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
        EXPECT_DOUBLE_EQ(lines[1]["toFresh"].toNumber(), 0.5);
        EXPECT_DOUBLE_EQ(lines[3]["worstToFresh"].toNumber(), 0.5);
        if (failingFrom == 0) {
            EXPECT_DOUBLE_EQ(lines[2]["toFresh"].toNumber(), 0.5);
            EXPECT_EQ(report.faultCount(), 0) << remarks.str();
        } else {
            EXPECT_FALSE(lines[2].has("toFresh"));
            EXPECT_EQ(report.faultCount(), 1);
            EXPECT_NE(remarks.str().find("levels 5-6"), std::string::npos) << remarks.str();
        }
    }
}

} // namespace
} // namespace skyrowan
