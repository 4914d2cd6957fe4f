#include "playtest/Playtest.h"

#include "engine/core/Error.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Goes wrong in the way that it is told to.
class TrialVerb : public Verb {
public:
    void describe(Arguments& arguments) override {
        arguments.addChoice("trouble", _trouble, {"fault", "error"}, "");
        arguments.addScreen();
    }

    void run(const DriverOptions& options, Report& report) override {
        if (_trouble == "error") {
            throw Error("out of luck");
        }
        if (_trouble == "fault") {
            Faults::report(Fault::Kind::MissingSound, "sound_win");
        }
        report.result(Value::map({{"seed", options.seed}, {"width", options.host.width}}));
    }

private:
    std::string _trouble;
};

TEST(PlaytestTest, ExitsAndPrintsByWhatHappened) {
    constexpr VerbEntry VERBS[] = {{"trial", "", createVerb<TrialVerb>}};
    const struct {
        std::vector<std::string> words;
        int status;
        const char* output;
    } cases[] = {
        {{"trial", "--json", "--seed", "9", "--size", "300x400"}, 0, "{\"seed\":9,\"width\":300}\n"},
        {{"trial"}, 0, "seed 1  width 0\n"},
        {{"trial", "fault", "--seed", "42"}, 1, "missing sound: sound_win (repeat with --seed 42)"},
        {{"trial", "error"}, 1, "out of luck"},
        {{"trial", "--size", "huge"}, 2, "is not a size"},
        {{"trial", "nonsense"}, 2, "nonsense"},
        {{"--help"}, 0, "trial"},
    };
    for (const auto& [words, status, output] : cases) {
        std::ostringstream printed;
        EXPECT_EQ(runPlaytest(VERBS, words, {printed, printed}), status) << output;
        EXPECT_THAT(printed.str(), HasSubstr(output));
    }
}

TEST(ChildProcessTest, ReportsInOrderAndContainsEveryKindOfEnd) {
    const std::function<Value()> works[] = {
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return std::string(200'000, 'x');
        },
        [] { return std::raise(SIGKILL); },
        []() -> Value { throw Error("out of luck"); },
        []() -> Value { std::_Exit(0); },
        [] {
            Faults::report(Fault::Kind::Stall, "on the map");
            return "done";
        },
    };
    // On one job the answer, larger than the pipe holds, is read only once the copy has ended or filled the pipe.
    for (const int jobs : {1, 2}) {
        std::vector<std::string> lines;
        ChildProcess::runAll(
            std::size(works), jobs, [&](int index) { return works[index](); },
            [&](int index, const ChildProcess::Outcome& outcome) {
                lines.push_back(fmt::format("{} {} {} {}", index, outcome.isComplete, outcome.result.toString().size(),
                                            Value(outcome.faults)));
            });
        EXPECT_THAT(lines, ElementsAre("0 true 200000 ", HasSubstr("1 false 0 crash: signal 9"),
                                       "2 false 0 uncaught error: out of luck", "3 false 0 crash: exit status 0",
                                       "4 true 4 stall: on the map"))
            << jobs << " jobs";
    }
}

// Waiting for one copy, its parent holds back until the copy ends; an answer larger than the pipe holds is read all the
// same, while the copy waits for it to be read.
TEST(ChildProcessTest, TheCopyWaitedForIsHeardWhateverTheSizeOfItsAnswerAndHoweverLateItEnds) {
    const std::function<Value()> works[] = {
        [] { return std::string(1'000'000, 'x'); },
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return std::string(10, 'y');
        },
        [] { return std::raise(SIGKILL); },
        [] {
            const std::unique_ptr<ChildProcess> copy = ChildProcess::branch();
            return copy ? Value(copy->wait().result.toString().size()) : Value(std::string(300'000, 'z'));
        },
    };
    std::vector<std::string> heard;
    for (const auto& work : works) {
        const ChildProcess::Outcome outcome = ChildProcess(work).wait();
        heard.push_back(fmt::format("{} {}", outcome.isComplete, outcome.result.toString().size()));
    }
    EXPECT_THAT(heard, ElementsAre("true 1000000", "true 10", "false 0", "true 6"));
}

TEST(ChildProcessTest, ACopyMadeInsideTheWorkAnswersWithWhatTheWorkReturnsInIt) {
    // Each copy goes on from where it was made, with what the loop had come to, and answers through its own pipe.
    ChildProcess parent([] {
        std::vector<std::string> heard;
        for (int made = 0; made < 2; ++made) {
            const std::unique_ptr<ChildProcess> copy = ChildProcess::branch();
            if (!copy) {
                if (made == 1) {
                    throw Error("out of luck");
                }
                return Value(fmt::format("copy {}", made));
            }
            const ChildProcess::Outcome outcome = copy->wait();
            heard.push_back(fmt::format("{} {} {}", outcome.isComplete,
                                        outcome.result.isString() ? outcome.result.toString() : "-",
                                        outcome.faults.empty() ? "" : outcome.faults[0]));
        }
        return Value(fmt::format("{}", fmt::join(heard, " / ")));
    });
    const ChildProcess::Outcome outcome = parent.wait();
    EXPECT_TRUE(outcome.isComplete);
    EXPECT_EQ(outcome.result.toString(), "true copy 0  / false - uncaught error: out of luck");
    EXPECT_THAT(outcome.faults, testing::IsEmpty());
}

// A copy that ends with its result answers as if its work had returned it, but nothing that the work made on the way is
// unwound: here a destructor that would leave a mark. The folders that the copy made go with it, and those of its
// maker stay, also for a copy made by `branch` inside the work.
TEST(ChildProcessTest, ACopyThatEndsWithItsResultAnswersWithoutUnwindingAndRemovesOnlyItsOwnFolders) {
    namespace fs = std::filesystem;
    const TemporaryFolder shared;
    struct Mark {
        fs::path path;
        ~Mark() { std::ofstream(path) << "unwound"; }
    };
    const auto endWithin = [&](const std::string& name) {
        const Mark mark{shared / (name + ".unwound")};
        const TemporaryFolder own;
        std::ofstream(shared / (name + ".folder")) << own.path().string();
        Faults::report(Fault::Kind::Stall, name);
        const Value answer = Value::map({{"name", name}, {"atOnce", ChildProcess::endsAtOnce()}});
        ChildProcess::endWith(answer);
        answer.set("returned", true);
        return answer;
    };
    // Outside a copy it returns.
    EXPECT_FALSE(ChildProcess::endsAtOnce());
    ChildProcess::endWith("here");
    const ChildProcess::Outcome alone = ChildProcess([&] { return endWithin("alone"); }).wait();
    const ChildProcess::Outcome branched = ChildProcess([&] {
                                               const TemporaryFolder makers;
                                               if (const std::unique_ptr<ChildProcess> copy = ChildProcess::branch()) {
                                                   const ChildProcess::Outcome outcome = copy->wait();
                                                   outcome.result.set("makerStays", fs::exists(makers.path()));
                                                   outcome.result.set("faults", Value(outcome.faults));
                                                   return outcome.result;
                                               }
                                               return endWithin("branched");
                                           }).wait();
#if __has_feature(address_sanitizer)
    constexpr bool AT_ONCE = false;
#else
    constexpr bool AT_ONCE = true;
#endif
    for (const auto& [name, outcome] : {std::pair{"alone", alone}, {"branched", branched}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(outcome.isComplete);
        EXPECT_EQ(outcome.result["name"].toString(), name);
        EXPECT_EQ(outcome.result["atOnce"].toBool(), AT_ONCE);
        EXPECT_EQ(outcome.result.has("returned"), !AT_ONCE);
        // The branched copy's own answer is what its maker returns.
        const std::vector<std::string> faults =
            outcome.result.has("faults") ? outcome.result["faults"].to<std::vector<std::string>>() : outcome.faults;
        EXPECT_THAT(faults, ElementsAre(fmt::format("stall: {}", name)));
        EXPECT_EQ(fs::exists(shared / fmt::format("{}.unwound", name)), !AT_ONCE);
        std::string folder;
        std::getline(std::ifstream(shared / fmt::format("{}.folder", name)), folder);
        EXPECT_FALSE(folder.empty() || fs::exists(folder)) << folder;
    }
    EXPECT_TRUE(branched.result["makerStays"].toBool());
}

} // namespace
} // namespace skyrowan
