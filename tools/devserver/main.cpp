/*
 * Runs the development server as one process until it is told to stop. The command line picks the
 * port, the database file, the calendar and the signing key; four services are then built over
 * that one database file, and a loopback server hands them the requests.
 */
#include "devserver/GameServer.h"
#include "devserver/LoopbackServer.h"
#include "devserver/MarketingServer.h"
#include "devserver/PushDesk.h"
#include "devserver/SocialNetworkServer.h"
#include "engine/host/HostOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <optional>

namespace {

using namespace skyrowan;

/// The real calendar, or one that started that many days into the realms' first cycle when the server did, as the
/// playtest tool's calendar does.
GameServer::Clock clockFor(const ServerRules& rules, std::optional<double> realmDay) {
    if (!realmDay) {
        return GameServer::systemClock;
    }
    constexpr double DAY = 86'400'000;
    const auto epoch = static_cast<Milliseconds>(rules.realmSchedule["epoch"].toNumber());
    // Fixed once, so the clock reads epoch plus the given days now and then keeps the system
    // clock's pace: 1.5 days starts it at epoch + 129,600,000 ms.
    const Milliseconds offset = epoch + static_cast<Milliseconds>(*realmDay * DAY) - GameServer::systemClock();
    return [offset] { return GameServer::systemClock() + offset; };
}

void serveUntilInterrupted(int port, const std::filesystem::path& databaseFile, std::optional<double> realmDay,
                           const std::string& signingKey) {
    // Blocked before any thread starts, so that only the wait below takes them.
    sigset_t interrupts;
    sigemptyset(&interrupts);
    sigaddset(&interrupts, SIGINT);
    sigaddset(&interrupts, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &interrupts, nullptr);

    HostOptions machine;
    machine.completeFromSystem();
    ServerRules rules = ServerRules::fromPackage(machine.packageFolder);
    // An empty key counts as none given and leaves the package's in place.
    if (!signingKey.empty()) {
        rules.signingKey = signingKey;
    }
    // Must come before `rules` is moved into the game, as the epoch is read from them.
    const GameServer::Clock clock = clockFor(rules, realmDay);
    GameServer game(databaseFile, std::move(rules), clock);
    SocialNetworkServer social(databaseFile);
    MarketingServer marketing(databaseFile, machine.packageFolder);
    PushDesk push(databaseFile);
    // Declared last, so it is destroyed first, while the services that its callbacks refer to
    // still exist.
    const LoopbackServer server(
        [&game](const std::string& envelope) { return game.respond(envelope); }, port,
        [&social](const std::string& operation, const std::string& body) { return social.respond(operation, body); },
        [&marketing](const std::string& method, const std::string& path, const std::string& content) {
            return marketing.respond(method, path, content);
        },
        &push);
    fmt::print("Listening on {}\n", server.url());
    // Into a pipe, stdout is fully buffered, and the line would stay unseen during the wait below.
    std::fflush(stdout);
    int signal = 0;
    // Takes the blocked signal in place of its default action, so the function returns and its
    // locals are destroyed.
    sigwait(&interrupts, &signal);
}

} // namespace

int main(int argc, char** argv) {
    int port = 8080;
    std::filesystem::path databaseFile = "devserver.db";
    CLI::App app("Stands in for Skyrowan's game server, on this machine only.");
    app.set_version_flag("--version", SKYROWAN_VERSION);
    app.add_option("--port", port, "0 takes any free one")->capture_default_str()->check(CLI::Range(0, 65535));
    app.add_option("--db", databaseFile, "Where the players are kept")->capture_default_str();
    // Left out, the real calendar holds; 0 is a day of its own, the epoch itself.
    std::optional<double> realmDay;
    app.add_option("--realm-day", realmDay, "Run the realms' schedule from that many days into its cycle")
        ->type_name("DAYS");
    std::string signingKey;
    app.add_option("--signing-key", signingKey, "Check the requests with this key, not the package's")
        ->type_name("KEY");
    // Returns from main by itself after help, the version or a bad argument, before any service is
    // made.
    CLI11_PARSE(app, argc, argv);
    try {
        serveUntilInterrupted(port, databaseFile, realmDay, signingKey);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
