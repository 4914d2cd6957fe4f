#pragma once

namespace skyrowan {

class Context;

/// Gives the context the game's answer to each service that the folders ask: the one place where they are chosen.
void assembleContext(Context& context);
/// Gives it as well the answers that only the launched game has: the ads', the promotions' and the farm's ways to the
/// dialogs and screens above them.
void assembleLaunchedGame(Context& context);

} // namespace skyrowan
