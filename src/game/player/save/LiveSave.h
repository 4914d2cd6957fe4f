#pragma once

#include "engine/core/Ref.h"
#include "game/player/save/GameSave.h"

#include <string>
#include <string_view>

namespace skyrowan {

class StartGameContract;

/// Loads, refreshes and writes the one save that is held in memory (the context's `GameSave`, which it answers), and
/// the shop's catalogue kept beside it.
class LiveSave : public GameSave {
public:
    Ref<StartGameContract> startGameContract() override;
    void updateStartGameContract(StartGameContract* contract) override;
    void resetData() override;

    Ref<GetItemsContract> getItemsContract() override;
    void updateGetItemsContract(GetItemsContract* contract) override;

private:
    friend class SaveLedger;
    friend class SavedLivesAndDailyBonus;
    friend class SavedGoods;
    friend class SavedEpisodes;
    friend class SavedHistory;
    friend class SavedIdentity;
    friend class SavedLogins;
    friend class SavedScores;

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
