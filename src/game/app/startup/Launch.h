#pragma once

namespace skyrowan {

/// Starts the game on the host that has just been made; the loop does the rest.
void launchGame();
/// For a game that the host could not start: shows why in the player's language, in place of the host's English.
void restateFailureInPlayersLanguage();

} // namespace skyrowan
