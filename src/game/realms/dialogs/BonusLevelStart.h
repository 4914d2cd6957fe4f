#pragma once

#include "game/level/dialogs/IPlayGameDialog.h"
#include "game/realms/dialogs/DialogWithBonusLevelJackpot.h"

#include <optional>
#include <vector>

namespace skyrowan {

/// The entry to the bonus level: one rate at a time, chosen with plus and minus, its price and its three prizes, the
/// time until the free rate is back, and the play button, whose callback gets the rate.
class BonusLevelStart : public DialogWithBonusLevelJackpot, public IPlayGameDialog {
public:
    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
    static constexpr auto PLAY_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto PLAY_BUTTON_PRICE = "interactiveLayer.buttonMain.countCoinsOnBtn";
    static constexpr auto FREE_PLAY_BUTTON = "interactiveLayer.buttonMainNoCoins";
    static constexpr auto PLUS_BUTTON = "background.cellOfButton.buttonPlus";
    static constexpr auto MINUS_BUTTON = "background.cellOfButton.buttonMinus";
    static constexpr auto FREE_BACKDROP = "background.cellOfButton.cellJackpotBlue";
    static constexpr auto PAID_CONTAINER = "background.cellOfButton.noFreeContainer";
    static constexpr auto PAID_PRICE = "background.cellOfButton.noFreeContainer.countCoinsAdd";
    static constexpr auto FREE_CONTAINER = "background.cellOfButton.freeContainer";
    static constexpr auto TIMER_CONTAINER = "background.timerContatiner";
    static constexpr auto TIMER_TEXT = "background.timerContatiner.timerTF";
    static constexpr auto PRIZE_CELL = "background.cellOfJackpot{}.countCoins";
    static constexpr int PRIZE_CELLS = 3;

    /// Whole hours, not cut at 24, then minutes and seconds.
    static std::string formatTime(double seconds);

    bool isPlayButtonPressed() const override { return _isPlayPressed; }
    void hideCloseButton() override;

    void activate() override;
    void deactivate() override;
    void closeDialog() override;

    const std::string& currentRateKey() const { return _currentKey; }
    const std::vector<std::string>& availableKeys() const { return _keys; }
    void nextRate();
    void previousRate();

protected:
    /// The rates, the keys, the play callback, the preselected key and, when renewed while shown, a key to force.
    void prepare(const Value& params) override;
    void onHideComplete() override;
    void onBackButtonTriggered() override;

private:
    void readParams(const Value& params);
    void chooseCurrentKey(const Value& params);
    void showRate(bool rewriteTimer);
    void onPlay();
    void onTimerUpdate(const Value& seconds);
    void onTimerComplete();

    Value _rates;
    std::vector<std::string> _keys;
    Callback<const std::string&> _onPlay;
    std::optional<std::string> _preselected;
    std::string _currentKey;
    bool _isPlayPressed = false;
};

} // namespace skyrowan
