#pragma once

#include "game/realms/managers/AbstractEpisodeManager.h"

#include <string>

namespace skyrowan {

class AbstractEpisodeManager;
class Context;
class ExtraEpisodeData;

/// Finds the manager that serves a realm, an episode of any kind, and the realm that opens at start-up.
class EpisodeManagersFactory {
public:
    EpisodeManagersFactory() = delete;

    /// Answers what the level, the map, the rules, the server and the player ask of the realms (`LevelRealms`,
    /// `MapRealms`, `RulesRealms`, `ServerRealms`, `PlayerRealms`) in the context.
    static void answerQuestions(Context& context);

    /// Never none: keys of no server or story group, the main map's among them, are the local manager's. An empty key
    /// stands for the current realm.
    static AbstractEpisodeManager* getManagerByEpisodeKey(const std::string& key);
    static Ref<ExtraEpisodeData> getEpisodeDataByKey(const std::string& key);
    /// Empty when the game starts on the main map.
    static std::string getEEKeyToInvite();
};

} // namespace skyrowan
