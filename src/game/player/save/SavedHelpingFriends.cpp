/*
 * Keeps the friends' help as one object under a single storage key. A read builds a new list from
 * that object and an update replaces it whole, so a change to a list that was read lasts only once
 * updateHelpersList has stored it.
 */
#include "game/player/save/SavedHelpingFriends.h"

#include "game/player/helpers/HelpersList.h"
#include "game/shell/storage/LocalStorage.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr auto HELPERS_KEY = "helpersFriends";

bool removeFirst(std::vector<int>& ids, int id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    // An id of -1 is refused even if the list holds it. Of duplicates only the first goes: 4, 7, 4
    // without 4 becomes 7, 4.
    if (id == -1 || found == ids.end()) {
        return false;
    }
    ids.erase(found);
    return true;
}

} // namespace

std::vector<Ref<UnlockHelper>> SavedHelpingFriends::getHelpersList() {
    return make<HelpersList>(LocalStorage::getObject(HELPERS_KEY))->helpers;
}

void SavedHelpingFriends::updateHelpersList(std::vector<Ref<UnlockHelper>> helpers) {
    const auto list = make<HelpersList>();
    list->helpers = std::move(helpers);
    LocalStorage::saveObject(HELPERS_KEY, list);
}

void SavedHelpingFriends::removeHelpers(int episodeId, int levelId) {
    const auto helpers = getHelpersList();
    bool hasChanged = false;
    for (const auto& helper : helpers) {
        if (helper) {
            // The operator |= evaluates both calls, so a removed episode does not keep the level
            // from being removed too.
            hasChanged |= removeFirst(helper->episodes, episodeId);
            hasChanged |= removeFirst(helper->levels, levelId);
        }
    }
    if (hasChanged) {
        updateHelpersList(helpers);
    }
}

} // namespace skyrowan
