#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <vector>

namespace skyrowan {

class LevelData;

/// How the levels' markers of one realm look.
class LevelViewConfig : public Record<LevelViewConfig> {
public:
    static void describe(Members<LevelViewConfig>& members);
    /// Of the current realm, as the game in play read it last: read again for another realm, and at every ask in
    /// integration mode.
    static const LevelViewConfig& ofGame();

    const std::string& skinOf(const LevelData& level) const;

    double scale = 0.4;
    /// Seconds for which a tapped marker shows that it was chosen, before its level opens.
    double clickDelay = 1;
    double avatarDeltaX = 11;
    double avatarDeltaY = -3;
    bool hideLockedTextLabel = false;
    /// A marker's view is named by this and its skin.
    std::string viewPrefix = "LevelChipView";
    /// The first letter is Cyrillic.
    std::string collectTaskSkin = "\u0421ollectTask";
    std::string bossChipSkin = "BossTask";
    std::string softCurrencySkin = "SoftCurrencyTask";
    std::vector<std::string> helperSkins{"HelperTask0", "HelperTask1", "HelperTask2", "HelperTask3",
                                         "HelperTask4", "HelperTask5", "HelperTask6", "HelperTask7"};
    std::string animationViewName = "LevelChipViewAnimation";
    std::string animationIdle = "idle_select";
    std::string animationClick = "idle_click";
};

} // namespace skyrowan
