#pragma once

#include "game/level/personages/IGamePersonageWithHealhtBar.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class BaseActivePersonageConfig;
class PersonageHealthBar;
class Timer;

/// A personage whose idle animation follows its life through the states of its settings, with a health bar.
class GamePersonageWithHealthBar : public IGamePersonageWithHealhtBar {
public:
    /// Stands for the idle of the present life state in animation names.
    static constexpr std::string_view CURR_ANIM_PLACEHOLDER = "{0}";

    /// Throws when its settings name no life states.
    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);
    void init(Callback<IBoneAnimation*> onComplete = nullptr) override;
    void activate() override;
    void deactivate() override;

    void reinit() override;
    void initHealthBar(DialogView* view = nullptr, const std::string& name = {}) override;
    void setHealthBarProgress(double value) override;
    void onOrientationChanged(const Value& /*event*/ = {}) override { updateViewPosition(); }

    PersonageHealthBar* healthBar() const { return _healthBar; }
    void setPersonageIndex(int index) { _personageIndex = index; }
    /// A point at the middle of the block that holds it, on the stage; none off the stage.
    std::optional<Rectangle> getTaskTargetRect() const;
    bool isDefeated() const { return _isDefeated; }
    const std::string& currentIdleAnimationName() const { return _currentIdleAnimationName; }
    /// The threshold of the present life state.
    int currentLifeState() const;

protected:
    /// Built on first use from the merged entry.
    virtual BaseActivePersonageConfig& config();
    virtual Ref<BaseActivePersonageConfig> makeConfig() const;
    /// Puts the idle of the present life state in for "{0}". Throws for a missing name.
    std::string getValidAnimName(const std::optional<std::string>& name) const;
    Ref<IBoneAnimation> initAnimation(int personageIndex = 1, IBoneAnimation* view = nullptr);
    void setCurrentIdleAnimationName(const std::string& name);
    void updateViewPosition(bool animated = false);
    void playAnimation(int lifeStateIndex, const std::string& name, const std::string& transition = {});
    virtual int getNormalizedPersonageIndex() const { return _personageIndex; }
    /// Moves at most one life state down, to the one that the fraction has reached.
    void applyHealth(double fraction);
    std::string idleOfState(int index);

    virtual void playActionSound() {}
    virtual void playLifeChangeSound() {}
    virtual void playPersonageVoiceSound() {}
    void playDefeatSound();
    virtual void log(const Value& message) const;

    Ref<PersonageHealthBar> _healthBar;
    Ref<Timer> _smileTimer;
    Ref<BaseActivePersonageConfig> _personageConfig;
    std::vector<int> _lifeStates;
    int _currentHealthIndex = 0;
    std::string _currentIdleAnimationName;
    bool _isTransitionAnimationPlaying = false;
    bool _isDefeated = false;
    bool _isSmilePlaying = false;
    int _personageIndex = 1;
    Scope _orientation;
};

} // namespace skyrowan
