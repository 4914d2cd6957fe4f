#include "game/server/Server.h"
#include "game/server/ServerAPI.h"
#include "game/session/Context.h"
#include "game/shell/sound/Sounds.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace skyrowan {
namespace {

/// What a fake service was asked, in order.
using Heard = std::vector<std::string>;

class HeardSounds final : public Sounds {
public:
    void construct(Heard& heard) { _heard = &heard; }
    void playMusic() override { _heard->push_back("playMusic"); }
    void playSound(const std::string& name, bool /*mayOverlap*/, double /*delay*/) override {
        _heard->push_back("playSound " + name);
    }

private:
    Heard* _heard = nullptr;
};

/// Notes the level's play and end, and hands them on to the game's own answer, so that the level goes on.
class HeardServer final : public Server {
public:
    void construct(Heard& heard) { _heard = &heard; }
    void playGame(AnswerCallback done, int levelId, const std::vector<int>& boosters, Text realm,
                  const Value& additionalParams) override {
        _heard->push_back("playGame " + std::to_string(levelId));
        _answer->playGame(std::move(done), levelId, boosters, realm, additionalParams);
    }
    bool getIsGameStarted() override { return _answer->getIsGameStarted(); }

private:
    Heard* _heard = nullptr;
    Ref<Server> _answer = make<ServerAPI>();
};

struct Case {
    const char* service;
    /// Gives the game's context the fake in place of its answer.
    std::function<void(Context&, Heard&)> replace;
    /// What the fake hears as the player on the map of level 5 starts that level.
    std::string asked;
};

TEST(ServicesTest, AServiceReplacedInTheContextIsWhatTheGameAsks) {
    const std::vector<Case> cases = {
        {"sound", [](Context& game, Heard& heard) { game.provide<Sounds, HeardSounds>(heard); }, "playMusic"},
        {"the server", [](Context& game, Heard& heard) { game.provide<Server, HeardServer>(heard); }, "playGame 5"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.service);
        Harness game({.boot = Boot::Nothing});
        game.launchAtLevel(5);
        Heard heard;
        each.replace(context(), heard);
        game.enterLevel(5);
        EXPECT_THAT(heard, testing::Contains(each.asked));
    }
}

} // namespace
} // namespace skyrowan
