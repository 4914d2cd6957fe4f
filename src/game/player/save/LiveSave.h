#pragma once

#include "engine/core/Ref.h"
#include "game/player/save/GameSave.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace skyrowan {

class GetItemsContract;
class PlayerStatData;
class StartGameContract;
class USStatsData;

/// Loads, refreshes and writes the one save that is held in memory (the context's `GameSave`, which it answers), and
/// the records and dates kept beside it.
class LiveSave : public GameSave {
public:
    Ref<StartGameContract> startGameContract() override;
    void updateStartGameContract(StartGameContract* contract) override;
    void resetData() override;

    /// A new copy at every call.
    static Ref<PlayerStatData> getPlayerStatsData();
    /// A new copy too, for a reader of only the named members: they are read as `getPlayerStatsData` reads them, and
    /// the rest stand at their defaults. The levels' skills and scores grow with every level played, so a reader that
    /// needs neither spares a long session the copy of them.
    static Ref<PlayerStatData> getPlayerStatsData(std::initializer_list<std::string_view> members);
    static void savePlayerStatsData(const PlayerStatData* data);
    /// For a writer of only the named members: `change` is given them as `getPlayerStatsData(members)` reads them,
    /// and what it leaves in them is written back into the stored record in place, so the levels' skills and scores
    /// that it does not touch are neither copied nor encoded again.
    static void changePlayerStats(std::initializer_list<std::string_view> members,
                                  const std::function<void(PlayerStatData&)>& change);
    /// As `changePlayerStats`, for the skill entry of one level (by `Realms::getRealmLevelKey`), new when there is
    /// none; it is written back only when `change` answers true.
    static void changeLevelSkill(const std::string& key, const std::function<bool(USStatsData&)>& change);
    /// The shop's catalogue, built once from the game settings.
    static Ref<GetItemsContract> getItemsContract();
    static void updateGetItemsContract(GetItemsContract* contract = nullptr);

    /// Notes today's login, and whether the one before was on another day.
    static void updateLastLoginDate();
    static bool isFirstLoginPerDay();
    static void updateShowRateUsDate();
    static bool wasRateUsShownToday();
    static bool isStartBalanceAccepted();
    /// Whether the start balance waits for the player: the level after which it is dealt is the main map's last won,
    /// and the balance is not taken yet.
    static bool isStartBalanceDue(int afterLevel);
    static void acceptStartBalance(bool reset = false);

private:
    friend class SaveLedger;
    friend class SavedEconomy;
    friend class SavedEpisodes;
    friend class SavedHistory;
    friend class SavedIdentity;

    static bool isLoaded();
    /// The live save as it stands, loaded if need be.
    static StartGameContract& held();
    static void write();
    /// Writes the live save with no balance below 0.
    static void writeClamped();
    /// Makes the record the live save and writes it.
    static void replace(StartGameContract* contract);
    /// A save was made on this device.
    static bool isRegistered();
    static void markRegistered();
    static void generateStartGameContract();
};

} // namespace skyrowan
