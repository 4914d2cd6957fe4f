#pragma once

namespace skyrowan {

/// Gives the context in use the game's services (`assembleContext`), and puts into the fronts that shell owns what
/// start-up does behind them: `Main`'s steps (the player's model, the
/// services set up at the start, the chain to the first screen, the replies, the logins, the reloads), and what
/// `MobileRoot` holds and makes (the dialogs and tooltips over its screens, the map, the level, the farm, the jigsaw
/// and the realms' maps, and the realm that invites the player at the start). The program's start calls it first;
/// so does a test program or a tool before it asks either front. Calling it again changes nothing.
void installAssembly();

} // namespace skyrowan
