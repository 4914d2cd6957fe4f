/*
 * Turns two numbers of the player's model into decimal texts; the model has to exist before either
 * is asked for.
 */
#include "game/ads/marketing/ActionParams.h"

#include "game/player/AppUserModel.h"
#include "game/shell/Main.h"

namespace skyrowan {

std::string ActionParams::level() {
    return std::to_string(Main::userModel()->level());
}

std::string ActionParams::daysAfterRegistration() {
    return std::to_string(Main::userModel()->daysAfterRegistration());
}

} // namespace skyrowan
