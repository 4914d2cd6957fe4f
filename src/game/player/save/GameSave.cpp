/*
 * Gives a newly made record on each read, built here because `make` needs the contract types that
 * the header only declares.
 */
#include "game/player/save/GameSave.h"

#include "game/player/contracts/ReplyContracts.h"
#include "game/player/contracts/StartGameContract.h"

namespace skyrowan {

Ref<StartGameContract> GameSave::startGameContract() {
    return make<StartGameContract>();
}

Ref<GetItemsContract> GameSave::getItemsContract() {
    return make<GetItemsContract>();
}

} // namespace skyrowan
