#pragma once

#include "SaveFixture.h"
#include "game/player/Histories.h"
#include "game/player/HistoryManager.h"
#include "game/player/LevelHelper.h"
#include "game/server/ServerAPI.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

namespace skyrowan {

/// A main map of six levels in two episodes, each level with stars above 1000, 1500 and 2000 points.
class ProgressFixture : public SaveFixture {
protected:
    ProgressFixture() {
        // The save's requests go to the requests' front, as start-up has them.
        ServerAPI::answerPlayerRequests(context());
        overwrite(Config::MOBILE_CONFIG, R"({"levels": {"levelsAmount": 6, "levelsName": "levels",
            "levelsEasyName": "levelsEasy", "levelsBonusName": "levelsBonus"}})");
        addSettings(R"({"levelsAmount": 6, "episodeLevels": [3, 6]})");
        LevelHelper::setLevelsDataForKey(levels(6, {1000, 1500, 2000}));
        // The main map's history outlives a game in this process, and a merge never lowers it: an earlier test's wins
        // would stand.
        if (const History history = HistoryManager::getHistoryByRealm(Realms::REGULAR)) {
            history->clear();
        }
        HistoryManager::updateUserHistory(Realms::REGULAR, Value(save()->history()->entries()));
    }

    static Value levels(int count, const std::vector<int>& scores) {
        const Value list = Value::list();
        for (int id = 1; id <= count; ++id) {
            list.push(Value::map({{"id", id}, {"e", (id + 2) / 3}, {"s", scores}}));
        }
        return list;
    }

    static void overwrite(std::string_view family, std::string_view json) {
        SerializableObject::mergeObjects(Config::instance().getConfigById(family), Json::parse(json));
    }

    static void addSettings(std::string_view json) { overwrite(Config::GAME_SETTINS_CONFIG, json); }

    /// With one star each.
    static void winUpTo(int lastLevel) {
        for (int level = 1; level <= lastLevel; ++level) {
            context().get<Histories>().updateHistory(level, 1200, 1);
        }
    }
};

} // namespace skyrowan
