#include "game/ads/marketing/ActionParams.h"

#include "foundation/time/TimeUtil.h"
#include "game/player/AppUserModel.h"
#include "game/player/ApplicationDataManager.h"
#include "game/shell/Main.h"

#include <cmath>

namespace skyrowan {

std::string ActionParams::level() {
    return std::to_string(Main::userModel() ? Main::userModel()->level() : 0);
}

std::string ActionParams::daysAfterRegistration() {
    constexpr double SECONDS_A_DAY = 86'400;
    const double seconds = TimeUtil::getCurrentTimestampSec() - ApplicationDataManager::installDate();
    return std::to_string(static_cast<long long>(std::floor(std::max(0.0, seconds) / SECONDS_A_DAY)));
}

} // namespace skyrowan
