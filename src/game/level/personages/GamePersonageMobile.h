#pragma once

#include "foundation/records/Record.h"
#include "game/animation/bones/BaseGamePersonage.h"

namespace skyrowan {

class TouchEvent;

/// Which animation a personage plays for what.
class GamePersonageAnimNamesHelper : public Record<GamePersonageAnimNamesHelper> {
public:
    static void describe(Members<GamePersonageAnimNamesHelper>& members);

    std::string animIdle;
    std::string animUseBooster;
    std::string animUseBoosterStart;
    std::string animUseBoosterEnd;
    std::string animGetStar;
    std::string animDropCandy;
    std::string animWinLevel;
    std::string animStartDecor;
    std::string animHelperActivate;
};

/// The heroine of the level screen, who reacts to stars, boosters, helpers, the win, and a tap.
class GamePersonageMobile : public BaseGamePersonage {
public:
    /// The skeleton's event at which the candy leaves her hand.
    static constexpr auto ON_ITEM_DROP = "dropItem";

    void construct();
    /// Also activates her.
    void init(Callback<IBoneAnimation*> onComplete = nullptr) override;
    void release() override;
    void setVisible(bool visible) override { setVisibleAtOnce(visible); }

    void boosterActivateStart() { boosterActivate(); }
    void boosterActivateEnd() { boosterActivate(); }
    void boosterActivate() { tryToPlay(_animationNameConfig->animUseBooster); }
    void startDecoration() { tryToPlay(_animationNameConfig->animStartDecor); }
    /// Never calls back when she has no such animation.
    void helperActivate(Callback<> onComplete = nullptr);
    /// The first callback comes as the candy drops, the second at the end. They replace any that are pending.
    void starCollected(Callback<> onAnimationPhaseComplete = nullptr, Callback<> onAnimationComplete = nullptr);
    void onWinGame();
    void reset();

    /// The skin that shows the candy.
    const std::string& currentSkin() const { return _currentSkin; }
    void setCurrentSkin(std::string skin) { _currentSkin = std::move(skin); }

protected:
    void addListeners() override;
    void removeListeners() override;

    Ref<GamePersonageAnimNamesHelper> _animationNameConfig;

private:
    bool has(const std::string& animationName) const;
    bool tryToPlay(const std::string& animationName, Callback<> onComplete = nullptr);
    void freeze();
    void onTouch(TouchEvent& event);
    void startDropCandy();
    void dropCandy();
    void completeStar() { _onAnimationComplete.callOnce(); }

    Callback<> _onAnimationPhaseComplete;
    Callback<> _onAnimationComplete;
    std::string _currentSkin;
};

/// The companion, who only watches the player's boosters.
class SecondaryGamePersonage : public GamePersonageMobile {
public:
    void activate() override;
    void deactivate() override { _boosterEvents.cancel(); }

    void doAction() {}
    void playGetStarStart() {}

private:
    void onBoosterSelected() { play(_animationNameConfig->animUseBoosterStart); }
    void onBoosterGone() { play(_animationNameConfig->animIdle); }
    void play(const std::string& animationName);

    Scope _boosterEvents;
};

} // namespace skyrowan
