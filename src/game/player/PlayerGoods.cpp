/*
 * Answers an unlock with the record that the context's `GameHelpersManager` generates, and stores
 * it nowhere itself.
 */
#include "game/player/PlayerGoods.h"

#include "game/player/helpers/GameHelperData.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/session/Context.h"

namespace skyrowan {

Ref<GameHelperData> PlayerGoods::unlockGameHelper(int helperId) {
    return context().one<GameHelpersManager>().generateHelperData(helperId);
}

} // namespace skyrowan
