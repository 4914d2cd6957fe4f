/*
 * Keeps integration mode in the home configuration and the other switches with the test goods in
 * the context, so a reset has to clear both.
 */
#include "game/session/DebugSwitches.h"

#include "foundation/config/Config.h"
#include "game/session/Context.h"

namespace skyrowan {

bool DebugSwitches::isIntegrationMode() {
    return Config::home().isIntegrationMode;
}

void DebugSwitches::setIntegrationMode(bool on) {
    Config::home().isIntegrationMode = on;
}

void DebugSwitches::reset() {
    switches() = {};
    setIntegrationMode(false);
}

DebugSwitches::Switches& DebugSwitches::switches() {
    return context().one<Switches>();
}

} // namespace skyrowan
