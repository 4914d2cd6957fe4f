#include "game/console/ConsoleWrapper.h"
#include "game/console/commands/ConsoleCommands.h"

namespace skyrowan::console {

void registerStoreCommands() {}

} // namespace skyrowan::console
