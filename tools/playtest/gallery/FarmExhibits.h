#pragma once

namespace skyrowan {

class Driver;

/// The exhibits of the helpers' farm, each launched with its variant switched on.
namespace FarmExhibits {

void showPanel(Driver& game);
void showFarm(Driver& game);
void showNextToUnlock(Driver& game);
void showUnlockTutorial(Driver& game);
void showSkillTooltip(Driver& game);
void showUpgrade(Driver& game);
void showUpgradeInfo(Driver& game);
void showUpgraded(Driver& game);

} // namespace FarmExhibits

} // namespace skyrowan
