/*
 * Builds the episode's progress items from the view and keeps them.
 */
#include "game/level/dialogs/LevelStartEES.h"

#include "game/level/dialogs/realm/RealmPopupProgresItem.h"

namespace skyrowan {

void LevelStartEES::updateStars(int) {
    _items = RealmProgressItems::build(_view.get());
}

} // namespace skyrowan
