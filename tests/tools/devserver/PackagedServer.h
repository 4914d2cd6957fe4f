#pragma once

#include "devserver/GameServer.h"
#include "devserver/LoopbackServer.h"
#include "devserver/SocialNetworkServer.h"
#include "engine/host/HostOptions.h"
#include "engine/host/Http.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/TemporaryFolder.h"

#include <filesystem>
#include <string>

namespace skyrowan {

/// The folder of the package that the tests play.
inline std::filesystem::path packageFolder() {
    HostOptions options;
    options.completeFromSystem();
    return options.packageFolder;
}

/// The server's rules, read from that package.
inline ServerRules packagedRules() {
    return ServerRules::fromPackage(packageFolder());
}

/// Waits until no request of the game is on its way.
inline void settle(Driver& game) {
    game.await("the last reply", [&] { return !game.host().http().isBusy(); });
}

/// The game server and the social network behind one loopback address, with their data in one temporary database.
struct SocialServers {
    TemporaryFolder folders;
    GameServer game{folders.path() / "server.db", packagedRules()};
    SocialNetworkServer social{folders.path() / "server.db"};
    LoopbackServer server{
        [this](const std::string& envelope) { return game.respond(envelope); }, 0,
        [this](const std::string& operation, const std::string& body) { return social.respond(operation, body); }};
};

} // namespace skyrowan
