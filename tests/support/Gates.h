#pragma once

#include "engine/core/Value.h"
#include "foundation/config/Config.h"
#include "game/player/AppUserModel.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/Main.h"
#include "game/shop/ShopMobile.h"

#include <string>

namespace skyrowan {

/// Closes a gate after the level, which the shipped game never does, at a price in coins: the player has won the
/// level, and no gate has opened the level after it.
inline void closeGateAfter(int levelId, int coins) {
    Config::instance()
        .family(Config::POSITION_CONFIG)
        .getData()
        .set("UnlockHelpers", Value::map({{std::to_string(levelId), Value::map()}}));
    context()
        .one<ShopMobile>()
        .getItemById(ShopMobile::ITEM_OPEN_EPISODE)
        ->fromObject(Value::map({{"cost", Value::map({{std::to_string(levelId), coins}})}}));
    Main::userModel()->setLastUnlockedLevelId(levelId - 1);
    context().get<GameSave>().startGameContract()->game->lastUnlockedLevel = levelId - 1;
    for (const History& history :
         {context().get<GameSave>().startGameContract()->history(), Main::userModel()->history()}) {
        if (const auto next = HistoryItemContract::find(history, levelId + 1)) {
            next->setResult(0, next->stars());
        }
    }
    // Only the developer's integration mode reads the gates anew.
    DebugSwitches::setIntegrationMode(true);
    UnlockLevelsController::update();
    DebugSwitches::setIntegrationMode(false);
}

} // namespace skyrowan
