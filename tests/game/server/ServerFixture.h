/*
 * Prepares a small online game with three levels and gives tests short ways to play one and to
 * collect answers. Call prepareConnectedGame first, as playLevel looks up its level by id.
 */
#pragma once

#include "game/player/LevelHelper.h"
#include "game/player/SaveFixture.h"
#include "game/records/levels/LevelInfo.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/device/ConnectionMonitor.h"

namespace skyrowan {

inline constexpr const char* TEST_SIGNING_KEY = "only_for_these_tests_1";

/// A small game that is online, whose three levels give their stars above 100, 200 and 300 points.
inline void prepareConnectedGame(double timeoutSeconds = 10) {
    configureSmallGame();
    const Value connection = Value::map({{"signingKey", TEST_SIGNING_KEY}});
    Config::instance()
        .family(Config::PROJECT_CONFIG)
        .setData(Value::map({{"connection", connection}, {"backendResponseTimeout", timeoutSeconds}}));
    const Value levels = Value::list();
    for (int id = 1; id <= 3; ++id) {
        levels.push(Json::parse(R"({"e": 1, "T": 1, "m": 9, "bC": 5, "c": "111111111", "s": [100, 200, 300]})"));
        // Ids start at 1 but list places at 0, so level 1 stands at place 0.
        levels[id - 1].set("id", id);
        levels[id - 1].set("M", fmt::format("{0}|{0}|{0}|{0}|{0}|{0}|{0}|{0}|{0}", "b0;b0;b0;b0;b0;b0;b0;b0;b0"));
    }
    LevelHelper::setLevelsDataForKey(levels);
    ConnectionMonitor::setup();
}

/// Collects the answers to requests.
struct Answers {
    // The callback keeps this object's address, so the object must stay in place until the last
    // answer has come.
    AnswerCallback add() {
        return callback([this](const Value& answer) { all.push_back(answer); });
    }

    // False while there is no answer, so silence does not pass for success.
    bool lastSucceeded() const { return !all.empty() && Answer::isSuccess(all.back()); }

    ValueList all;
};

// No moves are made: the given score goes straight to endGame.
inline void playLevel(int id, int score, AnswerCallback onEnded = {}) {
    context().get<Server>().playGame({}, id, {}, "Lobby");
    context().flags().currentLevel = LevelHelper::getLevelById(id);
    context().get<Server>().endGame(std::move(onEnded), score, "", "Lobby");
}

} // namespace skyrowan
