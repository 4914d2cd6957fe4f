/*
 * Gives the default history, a fresh list for whichever realm is asked.
 */
#include "game/player/Histories.h"

#include "game/records/save/HistoryItemContract.h"
#include "game/records/save/LevelHistory.h"

namespace skyrowan {

History Histories::getHistoryForRealm(std::string_view /*realm*/) {
    return makeHistory();
}

} // namespace skyrowan
