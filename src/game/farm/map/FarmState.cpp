/*
 * Creates the farm's view and passes the helper from the start arguments on to it.
 */
#include "game/farm/map/FarmState.h"

#include "game/farm/map/FarmStateView.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/rules/farm/FarmPanelSettings.h"

namespace skyrowan {

void FarmState::initView() {
    UnlockLevelsController::update();
    holdView(make<FarmStateView>());
}

void FarmState::start(Callback<> onComplete, const Value& arguments) {
    auto* farmView = as<FarmStateView>(view());
    if (farmView && arguments.isList() && arguments.size() == 2) {
        const Ref<GameHelperData> helper = arguments[0].toObject<GameHelperData>();
        const Value mode = arguments[1];
        // A string as second argument makes the helper the tutorial's; anything else makes it the
        // one to scroll to. The view copies these values in initEpisodes, so they have to be set
        // before that runs.
        if (mode.isString()) {
            farmView->setTutorialHelperData(helper);
            farmView->setTutorialMode(mode.toString());
        } else {
            farmView->setPredefinedHelperData(helper);
        }
    }
    baseStart(std::move(onComplete), arguments);
}

} // namespace skyrowan
