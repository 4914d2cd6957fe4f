#pragma once

#include "engine/core/Ref.h"

#include <initializer_list>
#include <string_view>

namespace skyrowan {

class GetItemsContract;
class PlayerStatData;
class StartGameContract;

/// Loads, refreshes and writes the one save that is held in memory, and the records and dates kept beside it.
class LiveSave {
public:
    /// The live save, not a copy; its blocks that depend on the time are refreshed at every call. A change is kept
    /// by `updateStartGameContract`.
    static Ref<StartGameContract> startGameContract();
    /// Makes the record the live save, through the ledger, which books how its balances differ; without one, or with
    /// the live save, writes the held save with no balance below 0.
    static void updateStartGameContract(StartGameContract* contract = nullptr);
    /// Starts over for another player: only the regular history is kept.
    static void resetData();

    /// A new copy at every call.
    static Ref<PlayerStatData> getPlayerStatsData();
    /// A new copy too, for a reader of only the named members: they are read as `getPlayerStatsData` reads them, and
    /// the rest stand at their defaults. The levels' skills and scores grow with every level played, so a reader that
    /// needs neither spares a long session the copy of them.
    static Ref<PlayerStatData> getPlayerStatsData(std::initializer_list<std::string_view> members);
    static void savePlayerStatsData(const PlayerStatData* data);
    /// The shop's catalogue, built once from the game settings.
    static Ref<GetItemsContract> getItemsContract();
    static void updateGetItemsContract(GetItemsContract* contract = nullptr);

    /// Notes today's login, and whether the one before was on another day.
    static void updateLastLoginDate();
    static bool isFirstLoginPerDay();
    static void updateShowRateUsDate();
    static bool wasRateUsShownToday();
    static bool isStartBalanceAccepted();
    static void acceptStartBalance(bool reset = false);

    /// Runs last when a loaded save catches up with the time away and this run's configuration; tests make that
    /// step fail with it. None in the game.
    static inline void (*onCaughtUp)(StartGameContract& save) = nullptr;
    /// Runs once, just before the save is first read, when its store may still be written; a tool that launches the
    /// game once for many saves puts each one there. None in the game.
    static inline void (*beforeFirstRead)() = nullptr;

private:
    friend class Ledger;
    friend class SavedEconomy;
    friend class SavedEpisodes;
    friend class SavedHistory;
    friend class SavedIdentity;

    static bool isLoaded();
    /// The live save as it stands, loaded if need be.
    static StartGameContract& held();
    static void write();
    /// Makes the record the live save and writes it.
    static void replace(StartGameContract* contract);
    /// A save was made on this device.
    static bool isRegistered();
    static void markRegistered();
    static void generateStartGameContract();
};

} // namespace skyrowan
