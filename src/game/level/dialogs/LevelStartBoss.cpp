/*
 * Puts a second dialog between Play and the start of the level, handing it the start handler and
 * the level data.
 */
#include "game/level/dialogs/LevelStartBoss.h"

#include "foundation/config/Config.h"
#include "game/level/dialogs/LevelStartBossMobile.h"
#include "game/session/Context.h"
#include "game/shop/ShopMobile.h"
#include "game/tracking/Reports.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

constexpr auto PLAIN_VIEW = "LevelStartMobile";

std::string LevelStartBoss::viewConfigName() const {
    if (!customViewName().empty()) {
        return LevelStartMobile::viewConfigName();
    }
    const std::string own = DialogView::getCorrectConfigName(name(), isLandscapeOrientation());
    // A name altered by the lookup counts as a view of its own; an unaltered one needs a popup
    // config under that name.
    if (own != name() || !Config::getPopupsConfig(name()).isNull()) {
        return own;
    }
    return DialogView::getCorrectConfigName(PLAIN_VIEW, isLandscapeOrientation());
}

void LevelStartBoss::startGame() {
    if (!_levelData || _levelData->easingData.empty() || !ShopMobile::isPurchaseAvaliable()) {
        LevelStartMobile::startGame();
        return;
    }
    // Stored first, so that the next dialog, made for the same level, can restore these boosters
    // in recallChoice.
    updateSelectedBoosters(true);
    setCloseOnHide(true);
    context().get<Dialogs>().showDialog(make<LevelStartBossMobile>(), _startLevelHandler, _levelData);
    context().get<Reports>().popupActivity(name(), "ok");
}

} // namespace skyrowan
