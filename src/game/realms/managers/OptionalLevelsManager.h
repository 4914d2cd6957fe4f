#pragma once

#include "engine/core/Callback.h"
#include "engine/core/ObjectIds.h"
#include "game/records/realms/OptionalLevelsConfigWrapper.h"

#include <string>
#include <vector>

namespace skyrowan {

class OptionalLevelsSettingsData;
class OptionalLevelsUserData;

/// The optional levels: which the player may play now, which are won, and how one is started.
///
/// An optional level unlocks when the main map reaches its level and stays until it is won. While optional level 1
/// is unlocked and not won on the main map, the game is in mandatory mode: it opens that level at start-up and no
/// optional start dialog can be closed.
class OptionalLevelsManager : public UnkeyedObject {
public:
    /// The additional view name of the optional levels' start dialog.
    static constexpr auto OPTIONAL_LEVELS_COMMON_KEY = "Optional";
    static constexpr int MANDATORY_LEVEL_ID = 1;
    using Levels = std::vector<Ref<OptionalLevelsSettingsData>>;

    OptionalLevelsManager();
    OptionalLevelsManager(const OptionalLevelsManager&) = delete;
    OptionalLevelsManager& operator=(const OptionalLevelsManager&) = delete;

    /// Takes the player's record: the save's own block as it is, anything else bound into a new one.
    void update(const Value& block);
    OptionalLevelsUserData* userData() const { return _userData.get(); }

    /// Unlocked and not won, in the settings' order.
    Levels getAvailableOptionalLevels() const;
    bool isLevelCompleted(int id) const;
    bool isLevelAvailable(int id) const;
    Ref<OptionalLevelsSettingsData> getLevelById(int id) const;
    /// The available level with the lowest id.
    Ref<OptionalLevelsSettingsData> getLevelToPlay() const;
    int getCompletedLevelsCount(const std::vector<int>& ids) const;
    int getAvailableLevelsCount(const std::vector<int>& ids) const;

    /// Queues the optional start dialog; its play button sends the play request.
    void playOptionalLevel(int id);
    bool isMandatoryMode() const;
    void playMandatoryLevel();
    /// Opens the first available optional level that the settings list for a win of that main map's level.
    void checkShowStartDialog(int lastWonLevel);
    /// A developer's jigsaw of that many rows and columns (-1: random) over the picture at the address.
    void playRandomLevel(int rows = -1, int columns = -1, const std::string& pictureUrl = {});

    /// The main map's level that the player has reached.
    static int reachedLevel();
    /// The optional levels' settings, read once they have loaded.
    OptionalLevelsConfigWrapper& settings() const { return _settings; }

private:
    void sendPlayRequest(int id);
    void onPlayReply(const Value& reply);
    void startLevel(const Value& data);

    Ref<OptionalLevelsUserData> _userData;
    mutable OptionalLevelsConfigWrapper _settings;
};

} // namespace skyrowan
