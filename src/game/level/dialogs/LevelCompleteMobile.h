#pragma once

#include "game/level/dialogs/ICompleteWindow.h"
#include "game/level/dialogs/LevelCharacters.h"
#include "game/level/dialogs/panels/DialogWithSwitchedPanel.h"

#include <vector>

namespace skyrowan {

class GameHelperData;
class LevelInfo;
class ScoresPanelStar;

/// The result of a won level: stars and score, and the way on to the next level.
class LevelCompleteMobile : public DialogWithSwitchedPanel, public ICompleteWindow {
public:
    static constexpr int MAX_STARS_COUNT = 3;
    // The characters, of which the two that do not fit the level are removed.
    static constexpr auto CHARACTER_GIRL = LevelCharacters::GIRL;
    static constexpr auto CHARACTER_HELPER = LevelCharacters::HELPER;
    static constexpr auto CHARACTER_BOSS = LevelCharacters::BOSS;

    /// Fits an animation element that waits for its asset names to the boss of the current level.
    static void updateBossAnimation(const UIElement* element);

    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);

    void setForceShowNextLevel(bool force) override { _forceShowNextLevel = force; }

    void activate() override;
    void deactivate() override;
    void closeDialog() override;
    void hide() override;

protected:
    /// A first parameter is the score by which the stars are counted.
    void prepare(const Value& params) override;
    virtual void onLoadingLockerHide();
    virtual void disableButtons() { _whileActive.cancel(); }
    /// Hides without handing back to what follows a win.
    virtual void customHide();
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

    Ref<LevelInfo> _wonLevel;
    bool _isShareChecked = false;
    bool _forceShowNextLevel = false;
    double _starDelay = 0.6;
    Scope _lockerWait;
    Scope _starLightings;
};

} // namespace skyrowan
