#pragma once

namespace skyrowan {

/// Connects the foundation to the game: the log's sink and the `GameHooks`. It is the first step of a launch.
void installGameHooks();

} // namespace skyrowan
