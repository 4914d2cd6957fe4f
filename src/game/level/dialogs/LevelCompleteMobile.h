#pragma once

#include "game/level/dialogs/ICompleteWindow.h"
#include "game/level/dialogs/LevelCharacters.h"
#include "game/level/dialogs/panels/DialogWithSwitchedPanel.h"

#include <vector>

namespace skyrowan {

class BalanceInfoLayerSwitcher;
class GameHelperData;
class LevelInfo;
class ScoresPanelStar;

/// The result of a won level: stars and score, the soft currency that the win pays flying into its balance, and the
/// way on to the next level.
class LevelCompleteMobile : public DialogWithSwitchedPanel, public ICompleteWindow {
public:
    static constexpr int MAX_STARS_COUNT = 3;
    static constexpr auto GET_TWEEN_NAME = "LevelCompleteJigsaw::GET_SC_REWARD";
    static constexpr auto COUNT_FLY_ANIM_PARAM_NAME = "countFly";
    static constexpr auto ANIM_DELAY_PARAM_NAME = "animFlyDelay";
    static constexpr double COUNT_FLY_ANIM_DEFAULT = 5;
    static constexpr double ANIM_FLY_DELAY_DEFAULT = 0.1;
    /// The displayed balance leaves out what lies above this mark.
    static constexpr double FAKE_REMOVED = 100000;
    // The characters, of which the two that do not fit the level are removed.
    static constexpr auto CHARACTER_GIRL = LevelCharacters::GIRL;
    static constexpr auto CHARACTER_HELPER = LevelCharacters::HELPER;
    static constexpr auto CHARACTER_BOSS = LevelCharacters::BOSS;

    /// Fits an animation element that waits for its asset names to the boss of the current level.
    static void updateBossAnimation(const UIElement* element);

    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);

    void setForceShowNextLevel(bool force) override { _forceShowNextLevel = force; }

    void setIsLandscapeOrientation(bool landscape) override;
    void activate() override;
    void deactivate() override;
    void closeDialog() override;
    /// Ignored while the prize flies in, so that the way on is taken once.
    void hide() override;
    /// The soft currency still to fly into the balance.
    int prize() const { return _scPrize; }

protected:
    /// A first parameter is the score by which the stars are counted.
    void prepare(const Value& params) override;
    virtual void onLoadingLockerHide();
    virtual void disableButtons() { _whileActive.cancel(); }
    /// Hides without handing back to what follows a win; a prize that the player goes on from flies in first.
    virtual void customHide();
    /// Takes the prize out of the displayed balance until it has flown in; once for each dialog.
    void withholdPrize(int prize);
    void prepareBalancePanel();
    virtual void updateStars(const Value& params);
    void onHideComplete() override;
    /// The level whose result this is.
    const Ref<LevelInfo>& wonLevel() const;

    std::vector<Ref<ScoresPanelStar>> _stars;
    bool _isNextLevelAvailable = true;
    bool _isShareAvailable = false;
    bool _isUserActed = false;

private:
    void updateLevelTexts();
    void updateButtons();
    void updateScores();
    void updateShareBox();
    void listenToButtons();
    void lightStars();
    void countScore(double seconds);
    void onCloseButton();
    void onNextButton();
    void onShareButton();
    void onShareBox();
    void goOn();
    void share() const;
    Ref<GameHelperData> helperForUpgradeTutorial() const;
    void withholdWonSoftCurrency();
    void removeBalancePanel();
    void flyReward();
    void getReward();
    void finishFlight();
    void hideNow();

    Ref<LevelInfo> _wonLevel;
    bool _isShareChecked = false;
    bool _forceShowNextLevel = false;
    double _starDelay = 0.6;
    Scope _lockerWait;
    Scope _starLightings;
    int _scPrize = 0;
    Ref<BalanceInfoLayerSwitcher> _balanceInfoPanelSwitcher;
    bool _needRemoveReward = true;
    bool _isFlying = false;
    Scope _flight;
};

} // namespace skyrowan
