#pragma once

namespace skyrowan {

/// Starts the game on the host that has just been made; the loop does the rest.
void launchGame();

} // namespace skyrowan
