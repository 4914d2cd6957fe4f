/*
 * Decides whether the panel leading to the wheel may show and, while it is active, listens on the
 * game bus for the events that destroy it.
 */
#include "game/rewards/wheel/DailyBonusPanel.h"

#include "game/player/levels/WinProgress.h"
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Realms.h"

namespace skyrowan {

bool DailyBonusPanel::isPanelAllowed() const {
    const DailyBonusHelper& wheel = context().one<DailyBonusHelper>();
    // Without a free spin, an offline player still passes if the wheel needs no billing products.
    const bool canSpin = wheel.freeSpins() > 0 || TransportManager::isOnline() || !wheel.needBillingProducts();
    return canSpin && wheel.dailyLevelAccess() <= WinProgress::getLastWinLevelId(Realms::REGULAR) &&
           wheel.spinsCount() <= 0;
}

void DailyBonusPanel::activate() {
    EventDispatcher& bus = context().bus();
    _whileActive.listen(bus, GameEvents::DISABLE_DAILY, callback(this, &DailyBonusPanel::destroy));
    _whileActive.listen(bus, GameEvents::USED_DAILY, callback(this, &DailyBonusPanel::onUsed));
    PanelController::activate();
}

void DailyBonusPanel::deactivate() {
    _whileActive.cancel();
    PanelController::deactivate();
}

void DailyBonusPanel::onUsed() {
    // The event alone is not enough: the panel stays until a spin has been counted.
    if (context().one<DailyBonusHelper>().spinsCount() > 0) {
        destroy();
    }
}

} // namespace skyrowan
