#include "playtest/Playtest.h"

#include "engine/core/Counted.h"
#include "engine/time/Clock.h"
#include "engine/time/Timer.h"
#include "game/app/startup/Assembly.h"
#include "game/session/Context.h"

#include <CLI/CLI.hpp>

#include <map>

namespace skyrowan {
namespace {

constexpr int CLEAN = 0;
constexpr int FAULTY = 1;
constexpr int MISUSED = 2;

/// The command line: the verbs that it offers, and what was asked for.
struct Request {
    CLI::App app{"Plays Skyrowan without a window.", "skyrowan-playtest"};
    std::map<std::string, std::unique_ptr<Verb>> verbs;
    DriverOptions options{.boot = Boot::Game};
    bool wantsJson = false;

    explicit Request(std::span<const VerbEntry> entries) {
        app.set_version_flag("--version", fmt::format("skyrowan-playtest {}", Host::version()));
        app.require_subcommand(1);
        for (const VerbEntry& entry : entries) {
            Arguments arguments(*app.add_subcommand(entry.name, entry.help), options);
            verbs[entry.name] = entry.create();
            verbs[entry.name]->describe(arguments);
            arguments.addCommon();
            arguments.addFlag("--json", wantsJson, "Print one JSON object a line");
        }
    }

    Verb& chosenVerb() const { return *verbs.at(app.get_subcommands().front()->get_name()); }
};

int run(const Request& request, const Terminal& terminal) {
    const auto format = request.wantsJson ? Report::Format::Json : Report::Format::Text;
    Report report(format, terminal.results, terminal.remarks, terminal.showsProgress);
    FaultLog faults;
    guarded([&] { request.chosenVerb().run(request.options, report); });
    report.faults(faults.take(), request.options.seed);
    return report.faultCount() == 0 ? CLEAN : FAULTY;
}

/// Its games run on a context of their own, which goes as the verb ends, and what they left on the main clock and the
/// timers goes with it: a program that runs verbs one after another, as a test program does, would otherwise meet the
/// last one's save, ledger and parts in the next, and its lives' timer ticking there.
int runApart(const Request& request, const Terminal& terminal) {
    const Context::Use own(std::make_shared<Context>());
    installAssembly();
    const int status = run(request, terminal);
    Clock::main().purge();
    Timer::cancelAll();
    return status;
}

} // namespace

int runPlaytest(std::span<const VerbEntry> verbs, const std::vector<std::string>& words, const Terminal& terminal) {
    Request request(verbs);
    try {
        // The parser takes its words from the back.
        request.app.parse(std::vector(words.rbegin(), words.rend()));
    } catch (const CLI::ParseError& error) {
        return request.app.exit(error, terminal.results, terminal.remarks) == 0 ? CLEAN : MISUSED;
    } catch (const std::exception& error) {
        terminal.remarks << error.what() << '\n';
        return MISUSED;
    }
    const int status = runApart(request, terminal);
    // What its games let go is freed now, rather than in the first turn of whatever the process runs next.
    Counted::collect();
    return status;
}

} // namespace skyrowan
