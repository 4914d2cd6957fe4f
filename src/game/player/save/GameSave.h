#pragma once

#include "engine/core/Ref.h"
#include "game/session/Service.h"

namespace skyrowan {

class GetItemsContract;
class StartGameContract;

/// The live save: the one record of the player's game that the device keeps, which every folder from the player's up
/// reads and changes, and the shop's catalogue kept beside it. The live save answers it (`LiveSave`, given by
/// `assembleContext`); in a context not given its answer, these harmless answers stand: a read gives a new record of
/// the save's defaults, or an empty catalogue, which nothing keeps, and a write or a start over keeps nothing.
class GameSave : public Service {
public:
    virtual ~GameSave() = default;

    /// The live save, not a copy; its blocks that depend on the time are refreshed at every call. A change is kept
    /// by `updateStartGameContract`.
    virtual Ref<StartGameContract> startGameContract();
    /// Makes the record the live save, through the ledger, which books how its balances differ; without one, or with
    /// the live save, writes the held save with no balance below 0.
    virtual void updateStartGameContract(StartGameContract* /*contract*/ = nullptr) {}
    /// Starts over for another player: only the regular history is kept.
    virtual void resetData() {}

    /// The shop's catalogue, built once from the game settings.
    virtual Ref<GetItemsContract> getItemsContract();
    /// Puts the catalogue, when one is given, in the place of the one held, and writes it ("GetItems").
    virtual void updateGetItemsContract(GetItemsContract* /*contract*/ = nullptr) {}
};

} // namespace skyrowan
