/*
 * Gives the player tests a small, fixed game configuration and short ways to set up and inspect
 * the save. The constructor installs the configuration before a test body runs. Tests then change
 * the live contract with given(), act through the services, and compare either the live contract,
 * the stored JSON or a compact history text.
 */
#pragma once

#include "engine/core/Json.h"
#include "foundation/config/Config.h"
#include "game/player/Histories.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/session/Context.h"
#include "game/shell/storage/LocalStorage.h"
#include "support/Harness.h"

namespace skyrowan {

// Both sides are compared as parsed values, so spacing in the expected text does not matter, and a
// failure prints the actual value as JSON.
MATCHER_P(IsJson, text, "") {
    *result_listener << "which is " << Json::write(arg);
    return arg.deepEquals(Json::parse(text));
}

inline void configure(std::string_view family, std::string_view json) {
    Config::instance().family(family).setData(Json::parse(json));
}

/// A map of three levels, and one episode of each kind that the tests use.
inline void configureSmallGame() {
    configure(Config::MOBILE_CONFIG, R"({"levels": {"levelsAmount": 3}, "levelsTale": {"levelsAmount": 3}})");
    // Tests depend on these numbers: unlimited lives last 60 s with a pause of 1000 s, and four
    // losses on level 1 of Tale trigger an offer.
    configure(Config::GAME_SETTINS_CONFIG, R"({"levelsAmount": 3,
        "unlimitedLives": {"durationSec": 60, "pauseDurationSec": 1000, "levelAvailable": 1,
                           "realmTriggers": {"Tale": {"1": 4}}},
        "platform_settings": {"dailyBonus": {"dailyBonusPrice": 9, "rewards": [{"bonus": "7"}],
                                             "firstRewards": [{"bonus": "1"}]}}})");
    configure(Config::EXTRA_EPISODES_CONFIG, R"({
        "storyEpisodes": {"Tale": {"isEnabled": true}, "Saga": {"isEnabled": true}},
        "extraServerEpisodes": {"Fair": {"isEnabled": true}},
        "additionalServerEpisodes": {"Hunt": {"isEnabled": true}}})");
    configure(Config::TUTORIAL_CONFIG, R"({"steps": {}})");
}

/// The save manager over empty stores.
class SaveFixture : public HarnessTest {
protected:
    SaveFixture() { configureSmallGame(); }

    // Fetched from the context on each call, so a test sees the contract that the save holds at
    // that moment.
    static Ref<StartGameContract> save() { return context().get<GameSave>().startGameContract(); }
    static Value stored() { return LocalStorage::getObject("StartGame"); }
    /// Lays the JSON over the live save.
    static void given(std::string_view json) { save()->fromObject(Json::parse(json)); }

    /// Such as "1:500/2 2:0/0".
    static std::string historyOf(std::string_view realm = {}) {
        // Stays empty for a history without entries, which tests use to show that an episode is
        // not found.
        std::string text;
        const History history = context().get<Histories>().getHistoryForRealm(realm);
        for (const auto& entry : *history) {
            text += fmt::format("{}{}:{}/{}", text.empty() ? "" : " ", entry->level(), entry->scores(), entry->stars());
        }
        return text;
    }
};

} // namespace skyrowan
