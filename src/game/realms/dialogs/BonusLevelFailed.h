#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <vector>

namespace skyrowan {

class GameTasksContainer;
class LineStarsComplete;

/// The elements that the two failure dialogs of the bonus level share: the stars line and the jackpot.
namespace BonusLevelFailureParts {
constexpr auto STARS_HOLDER = "interactiveLayer.bonusLevelContainer.goalsStarContainer";
constexpr auto JACKPOT_TEXT = "interactiveLayer.bonusLevelContainer.animationJackpotContainer.jackPotLabel.countCoins";
} // namespace BonusLevelFailureParts

/// A lost bonus level: its goals, the stars line up to the score reached, the jackpot, and a retry.
class BonusLevelFailed : public DialogMobile {
public:
    static constexpr auto RETRY_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";

    bool isRetry() const { return _isRetry; }
    void activate() override;

protected:
    /// The retry action, the close action, the goals, the jackpot and the score reached.
    void prepare(const Value& params) override;
    void onHideComplete() override;

private:
    void buildStars();
    void buildGoals();
    void onRetry();

    Callback<> _onRetry;
    Callback<> _onClose;
    std::vector<int> _goals;
    double _jackpot = 0;
    double _score = 0;
    Ref<GameTasksContainer> _goalsContainer;
    Ref<LineStarsComplete> _starsLine;
    bool _isRetry = false;
};

} // namespace skyrowan
