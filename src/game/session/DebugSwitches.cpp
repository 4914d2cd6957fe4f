#include "game/session/DebugSwitches.h"

#include "game/session/Context.h"

namespace skyrowan {

DebugSwitches::Switches& DebugSwitches::switches() {
    return context().one<Switches>();
}

} // namespace skyrowan
