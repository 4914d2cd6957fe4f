#include "game/ads/marketing/ActionParams.h"

#include "game/player/AppUserModel.h"
#include "game/shell/Main.h"

namespace skyrowan {

std::string ActionParams::level() {
    return std::to_string(Main::userModel() ? Main::userModel()->level() : 0);
}

std::string ActionParams::daysAfterRegistration() {
    return std::to_string(Main::userModel() ? Main::userModel()->daysAfterRegistration() : 0);
}

} // namespace skyrowan
