/*
 * Puts progress items built on the view in place of the stars.
 */
#include "game/level/dialogs/LevelCompleteEES.h"

#include "game/level/dialogs/realm/RealmPopupProgresItem.h"

namespace skyrowan {

void LevelCompleteEES::updateStars(const Value&) {
    _items = RealmProgressItems::build(_view.get());
}

} // namespace skyrowan
