#pragma once

#include "engine/core/Scope.h"
#include "game/rules/helpers/HelperActionScreen.h"
#include "game/shell/states/StateView.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class BoosterAnimationController;
class BoosterAnimationFactory;
class BoosterMobile;
class BoosterOfferPanel;
class BoosterPersonage;
class BossPersonage;
class BossSplashAnimation;
class FieldMobile;
class GamePersonageMobile;
class GameStateSubstrate;
class LayoutBlock;
class LevelBackground;
class LevelTargetAnimationMobile;
class SecondaryGamePersonage;
class WinPresentation;

/// All that the level screen shows: background, panels, field, flights and the win. One serves every level.
class GameStateView : public StateView, public HelperActionScreen {
public:
    static constexpr auto LEVEL_WIN_INGAME_ANIMATION_DEFAULT = "LevelWinInGameAnimationDefault";
    static constexpr auto LEVEL_WIN_INGAME_ANIMATION_BOSS = "LevelWinInGameAnimationBoss";
    static constexpr auto LEVEL_WIN_INGAME_ANIMATION_HELPER = "LevelWinInGameAnimationHelper";

    /// Whether there is a current level and its goals include the flag.
    static bool levelHasTask(int taskFlag);

    void setState(State* state) override;
    void init(Callback<> onComplete) override;
    /// Builds the field, once.
    void onAddToStage() override;
    /// Rebuilds the level in place; the layout stays.
    void restart(Callback<> onComplete) override;
    void updateOrientation(bool isLandscape) override;
    void showStopStateEffects(Callback<> onComplete) override;
    void dispose() override;

    const Ref<FieldMobile>& gameField() const { return _gameField; }
    DisplayObjectContainer* specificContainer() override;

    // Rectangles are the stage's.
    Rectangle getMoveTFPosition() override;
    /// Where a chip that counts for that goal flies to.
    std::optional<Rectangle> getTaskTargetPosition(const std::string& key, int taskFlag = -1, const Value& meta = {});
    std::optional<Rectangle> getHelperSlotPositionById(int helperId) override;
    /// Where a helper's action shows its decoration and beams; none when the layout has no such block.
    DisplayObjectContainer* helperActionContainer() const override;
    void greetHelperAction() override;

    // None unless its panel is allowed.
    GamePersonageMobile* getMainPersonage();
    GamePersonageMobile* getSecondaryPersonage();
    BossPersonage* getBossPersonage();
    /// The one that a booster's animation hides.
    GamePersonageMobile* getReplacedBoosterPersonage();

    void starCollected(int starsCount = 0);
    void scoresChanged(int score);
    void movesCountChange(int moves);
    void boosterApplied();
    /// Carries the booster to its cell by its bone animation, flying its icon there first when the animation asks
    /// for that. Only a booster personage's drop would call it, and the screen has none.
    void flyBooster(BoosterMobile* booster);
    /// Calls back when the win has been presented.
    void showWinAnimation(Callback<> onComplete);

private:
    /// The registered controller of that name, if it is a `Panel`.
    template <class Panel>
    Panel* panel(std::string_view name);
    template <class Personage>
    Personage* personageOf(std::string_view panelName);

    void registerPanels();
    void createNamedBlocks();
    LayoutBlock* namedBlock(std::string_view key) const;
    void renewBackground();
    void renewSubstrate();
    void createField();
    /// Puts the blocks of the start decoration and of the boss's and boosters' personages above the field, which the
    /// layout would leave them under.
    void raiseOverField();
    void raiseOverField(LayoutBlock* block);
    void destroyField();
    void initPersonages();
    void endWin();
    void onOrientationChanged();
    void onStartEffectsComplete();
    void scheduleHelperPopup();
    void onHelperPopupClosed();
    /// Flies a view over the field from one point of the stage to another, then calls back; at once without a view or
    /// a point. A booster's icon goes along an arc, anything else by its configured curve.
    void fly(std::optional<Point> start, std::optional<Point> end, const Ref<DisplayObject>& view,
             const std::string& configName, Callback<> onComplete, bool isBooster = false);
    /// The candy that the heroine drops at a star, thrown to her companion.
    void flyCandy();
    /// Brings the level target back in step with the heroine, and her too when asked.
    void syncLevelTarget(bool both = false);
    void updateBoosterOffer(int moves);
    /// The block of the position configuration under that key, made on the screen when the screen's layout lacks it.
    LayoutBlock* createNamedBlock(const char* key);
    /// Takes the panel off the screen and disposes it.
    void releaseBoosterOffer();
    void releaseBoosterPersonage();

    Weak<State> _state;
    Ref<FieldMobile> _gameField;
    Ref<LevelBackground> _background;
    Ref<GameStateSubstrate> _substrate;
    Ref<Sprite> _animationLayer;
    Ref<Sprite> _splashLayer;
    /// The innermost block of each named one.
    std::map<std::string, Ref<LayoutBlock>, std::less<>> _blocks;
    Ref<BossSplashAnimation> _bossSplash;
    Ref<BoosterAnimationController> _boosterAnimationController;
    Ref<BoosterAnimationFactory> _boosterAnimationFactory;
    // Never assigned: boosters apply themselves and the controller presents them, the heroine has no companion of
    // her own to catch her candy, the level has no target and no offer for the last moves.
    Ref<BoosterPersonage> _boosterPersonage;
    Ref<SecondaryGamePersonage> _secondaryPersonage;
    Ref<LevelTargetAnimationMobile> _levelTarget;
    Ref<BoosterOfferPanel> _boosterOffer;
    Ref<WinPresentation> _win;
    bool _isOnStage = false;
    /// What ends with the visit to the screen, and what with each level.
    Scope _visit;
    Scope _level;
};

} // namespace skyrowan
