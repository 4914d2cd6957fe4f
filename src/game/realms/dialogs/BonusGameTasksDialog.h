#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

class LineStarsComplete;

/// The goals of a bonus level as it begins: its star scores on a stars line, the three-star score in the title and the
/// jackpot of the rate. A touch anywhere closes it, and the level begins.
class BonusGameTasksDialog : public DialogMobile {
public:
    static constexpr auto STARS_HOLDER = "bonusLevelContainer.goalsStarContainer";
    static constexpr auto JACKPOT_TEXT = "bonusLevelContainer.animationJackpotContainer.jackPotLabel.countCoins";
    static constexpr auto TITLE = "bonusLevelContainer.titleLevelBonus";

    void activate() override;

protected:
    /// The star scores, ascending, and the jackpot.
    void prepare(const Value& params) override;
    void onHideComplete() override;

private:
    Ref<LineStarsComplete> _stars;
};

} // namespace skyrowan
