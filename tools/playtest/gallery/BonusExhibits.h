#pragma once

namespace skyrowan {

class Driver;

/// The exhibits of the bonus level, each launched with it switched on.
namespace BonusExhibits {

void showPanel(Driver& game);
void showStart(Driver& game);
void showStartWithTimer(Driver& game);
void showGoals(Driver& game);
void showLevel(Driver& game);
void showOutOfMoves(Driver& game);
void showExtraMoves(Driver& game);
void showLeave(Driver& game);
void showNoMatches(Driver& game);
void showFailed(Driver& game);
void showWin(Driver& game);
void showComplete(Driver& game);

} // namespace BonusExhibits

} // namespace skyrowan
