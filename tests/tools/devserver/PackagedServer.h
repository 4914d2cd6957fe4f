#pragma once

#include "devserver/GameServer.h"
#include "devserver/LoopbackServer.h"
#include "devserver/SocialNetworkServer.h"
#include "engine/host/HostOptions.h"
#include "engine/host/Http.h"
#include "game/player/LevelHelper.h"
#include "game/server/Server.h"
#include "game/server/transport/ServerKeys.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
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

/// The requests of a won level, without its field; the answer is the player's.
inline void winOnServer(Driver& game, int level, int score) {
    bool answered = false;
    LevelHelper::changeCurrentLevel(level);
    context().get<Server>().playGame(nullptr, level, {}, Realms::REGULAR);
    context().get<Server>().endGame(callback([&](const Value& answer) {
                                        answered = true;
                                        Main::updateUser(answer);
                                    }),
                                    score, "", Realms::REGULAR);
    game.await("the end of the level", [&] { return answered; });
    settle(game);
}

/// The secret that the social network gives a member at the first login, for tests that pretend that the player
/// logged in there. Ask for it before the game's own process starts, and give it to the game with `keepMemberSecret`.
inline std::string memberSecret(GameServer& game, const std::string& socialId) {
    return game.secrets().handOut(Secrets::MEMBER + socialId).value_or("");
}

/// In the game: it keeps the member's secret, as the network's profile gives it.
inline void keepMemberSecret(const std::string& socialId, const std::string& secret) {
    ServerKeys::keep(ServerKeys::member(socialId), secret);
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
