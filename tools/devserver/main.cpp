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

namespace {

using namespace skyrowan;

void serveUntilInterrupted(int port, const std::filesystem::path& databaseFile) {
    // Blocked before any thread starts, so that only the wait below takes them.
    sigset_t interrupts;
    sigemptyset(&interrupts);
    sigaddset(&interrupts, SIGINT);
    sigaddset(&interrupts, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &interrupts, nullptr);

    HostOptions machine;
    machine.completeFromSystem();
    GameServer game(databaseFile, ServerRules::fromPackage(machine.packageFolder));
    SocialNetworkServer social(databaseFile);
    MarketingServer marketing(databaseFile, machine.packageFolder);
    PushDesk push(databaseFile);
    const LoopbackServer server(
        [&game](const std::string& envelope) { return game.respond(envelope); }, port,
        [&social](const std::string& operation, const std::string& body) { return social.respond(operation, body); },
        [&marketing](const std::string& method, const std::string& path, const std::string& content) {
            return marketing.respond(method, path, content);
        },
        &push);
    fmt::print("Listening on {}\n", server.url());
    std::fflush(stdout);
    int signal = 0;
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
    CLI11_PARSE(app, argc, argv);
    try {
        serveUntilInterrupted(port, databaseFile);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
