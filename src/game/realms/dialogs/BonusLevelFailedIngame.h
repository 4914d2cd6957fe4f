#pragma once

#include "game/realms/dialogs/BonusLevelFailed.h"

#include <vector>

namespace skyrowan {

class BonusLevelAddMovesItem;
class LineStarsComplete;
class VisualTimer;

/// Over a bonus level that is about to be lost or left, or whose moves ran out below the third star: a play-on of more
/// moves at the price of this step, the prize in reach and the jackpot. The level hears the player's choice.
class BonusLevelFailedIngame : public DialogMobile {
public:
    using Handler = Callback<bool, bool, bool, bool, int>;

    static constexpr auto TITLE = "interactiveLayer.bonusLevelContainer.titleLevelBonus";
    static constexpr auto PRIZE_BOX = "interactiveLayer.bonusLevelContainer.currentWinContainer";
    static constexpr auto PRIZE_TEXT = "interactiveLayer.bonusLevelContainer.currentWinContainer.countCoinsUser";
    static constexpr auto PRIZE_COIN = "interactiveLayer.bonusLevelContainer.currentWinContainer.goldCoin";
    static constexpr auto BUY_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto CONTINUE_BUTTON = "interactiveLayer.buttonContinue";
    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
    static constexpr auto TIMER_TEXT = "content.timerTextField";
    static constexpr auto TIMER_DECORATION = "timerTop";
    static constexpr int MOVES_SHOWN = 5;
    static constexpr double ENCOURAGEMENT_DELAY = 2;

    void activate() override;
    void deactivate() override;
    bool isExitForm() const { return _fromExitButton; }

protected:
    /// The answer, the three flags, the goals, the jackpot, the score, the extra-moves flag and the prize.
    void prepare(const Value& params) override;
    void onBackButtonTriggered() override {}
    void onHideComplete() override;

private:
    bool isNoMatches() const { return _fromExitButton && _fromTimeBomb && _fromGingerman; }
    void readParams(const Value& params);
    void buildStars();
    void initFakeTimer();
    void setUpBuyButton(bool isNoMatches);
    void setUpContinueButton();
    void updatePrizeBox();
    void playSounds();
    void onMainButton();
    void onCloseButton();
    void onPurchase(const Value& reply);

    Handler _onAnswer;
    bool _fromExitButton = false;
    bool _fromTimeBomb = false;
    bool _fromGingerman = false;
    std::vector<int> _goals;
    double _jackpot = 0;
    double _score = 0;
    bool _isExtraMoves = false;
    double _prize = 0;
    Ref<BonusLevelAddMovesItem> _item;
    Ref<LineStarsComplete> _starsLine;
    Ref<VisualTimer> _timer;
    bool _proceed = false;
    bool _bought = false;
    bool _userActed = false;
    bool _closedForGood = false;
    bool _hasScoreShown = false;
};

} // namespace skyrowan
