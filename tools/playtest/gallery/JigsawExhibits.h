#pragma once

namespace skyrowan {

class Driver;

/// The exhibits of the jigsaw: the optional levels' way in, the screen as it is played, its boosters and skip, and
/// its end.
namespace JigsawExhibits {

void showButton(Driver& game);
void showStart(Driver& game);
void showMandatoryStart(Driver& game);
void showGoals(Driver& game);
void showDealt(Driver& game);
void showHalfDone(Driver& game);
void showPreview(Driver& game);
void showEdges(Driver& game);
void showMainLevel(Driver& game);
void showLargest(Driver& game);
void showSkip(Driver& game);
void showSkipped(Driver& game);
void showLeave(Driver& game);
void showMainLeave(Driver& game);
void showWin(Driver& game);
void showComplete(Driver& game);
void showFailed(Driver& game);

} // namespace JigsawExhibits

} // namespace skyrowan
