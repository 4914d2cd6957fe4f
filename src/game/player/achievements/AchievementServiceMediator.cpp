/*
 * Holds the one achievement service of the process and passes calls on to it. setupService has to
 * run, or a service be installed, before the other calls have an effect; a callback given earlier
 * is dropped, not kept for later.
 */
#include "game/player/achievements/AchievementServiceMediator.h"

#include "foundation/Log.h"
#include "game/shell/AppLifecycleUtil.h"

namespace skyrowan {

void AchievementServiceMediator::setupService() {
    // On iOS this replaces a service installed before; elsewhere an installed one stays, and the
    // error is logged if there is none.
    if (AppLifecycleUtil::isIOS()) {
        _service = std::make_unique<GameCenterHelper>();
        _service->setup();
    }
    if (!_service) {
        Log::error("AchievementServiceMediator - setup | invalid AchievementService");
    }
}

void AchievementServiceMediator::showAchievements() {
    if (_service) {
        _service->showAchievements();
    }
}

void AchievementServiceMediator::submitAchievement(const std::string& key, double fraction) {
    if (_service) {
        _service->submitAchievement(key, fraction);
    }
}

void AchievementServiceMediator::reset() {
    if (_service) {
        _service->reset();
    }
}

void AchievementServiceMediator::setUpdateAchievementDataCallback(IAchievementService::ProgressCallback onProgress) {
    if (_service) {
        _service->setUpdateAchievementDataCallback(std::move(onProgress));
    }
}

} // namespace skyrowan
