#include "game/player/SaveLedger.h"
#include "game/server/Server.h"
#include "game/server/ServerAPI.h"
#include "game/session/Context.h"
#include "game/shell/sound/Sounds.h"
#include "support/Harness.h"

#include <fmt/format.h>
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

/// The game's own answers, which note what they are asked as well, so that the level goes on.
class HeardServer final : public ServerAPI {
public:
    void construct(Heard& heard) { _heard = &heard; }
    void playGame(AnswerCallback done, int levelId, const std::vector<int>& boosters, Text realm,
                  const Value& additionalParams) override {
        _heard->push_back("playGame " + std::to_string(levelId));
        ServerAPI::playGame(std::move(done), levelId, boosters, realm, additionalParams);
    }

private:
    Heard* _heard = nullptr;
};

class HeardLedger final : public SaveLedger {
public:
    void construct(Heard& heard) { _heard = &heard; }
    void setLives(int lives, std::string_view why) override {
        _heard->push_back(fmt::format("setLives {} {}", lives, why));
        SaveLedger::setLives(lives, why);
    }

private:
    Heard* _heard = nullptr;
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
        {"the ledger", [](Context& game, Heard& heard) { game.provide<Ledger, HeardLedger>(heard); },
         "setLives 4 playLevel"},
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
