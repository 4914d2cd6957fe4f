#pragma once

#include "game/animation/bones/BaseAnimationProperties.h"
#include "game/animation/bones/BaseGamePersonage.h"

#include <vector>

namespace skyrowan {

class GameChip;

/// The skin and the animations of one state of a chip.
class ChipAnimationProperties : public Record<ChipAnimationProperties> {
public:
    static void describe(Members<ChipAnimationProperties>& members);

    std::string skinName;
    std::string animIdle;
    std::string animBlow;
    std::string animMove;
    std::string animAction;
};

/// The settings of a chip's bone view.
class ChipAnimationConfig : public Record<ChipAnimationConfig, BaseAnimationProperties> {
public:
    static void describe(Members<ChipAnimationConfig>& members);

    /// Of the view over the chip's picture.
    double scale = 1;
    /// State 1 comes first.
    std::vector<Ref<ChipAnimationProperties>> states;
};

/// A bone view with numbered states, which takes the place of a chip's picture.
class ChipAnimation : public BaseGamePersonage {
public:
    // What a chip class may remember of `isConfigExists`.
    static constexpr int ANIMATION_CONFIG_NOT_CHECKED = -1;
    static constexpr int ANIMATION_CONFIG_MISSING = 0;
    static constexpr int ANIMATION_CONFIG_EXISTS = 1;
    /// Follows the view's name in the name of its entry.
    static constexpr auto ANIMATION_CONFIG_PREFIX = "Animation";

    static bool isConfigExists(const std::string& viewName);

    void construct(const std::string& customViewName, bool isAdditionalName = false);
    /// Builds the view and, once it is ready, fits it over the chip's picture in the given state.
    void initialize(GameChip* chip, int skinIndex = 0, Callback<DisplayObject*> onComplete = nullptr);
    void init(Callback<IBoneAnimation*> onComplete = nullptr) override;
    void release() override;
    void setVisible(bool visible) override { setVisibleAtOnce(visible); }

    const Ref<ChipAnimationConfig>& config() const { return _settings; }
    double scale() const { return _settings->scale; }
    /// Counts from 1; a number past the last state means the last.
    void setAnimIndex(int index);
    bool isBlowAnimationPlaying() const { return _isBlowAnimationPlaying; }
    /// How long the blow of the state with that number lasts, read from the skeleton's file as it is played; 0 where
    /// the state names no blow or the file has none of that name.
    double blowLength(int index) const;
    /// How long the blow of the state that it is in lasts, as above.
    double blowLength() const { return blowLength(_animIndex); }

    void doIdleAction(bool needSetToSetupPose = true);
    void doMoveAction();
    /// Calls back at once when there is nothing to play.
    void doBlowAction(Callback<> onComplete = nullptr);

protected:
    void initLights() override {}
    /// Whether a blow begins and ends in the setup pose.
    virtual bool resetsPoseForBlow() const { return true; }

private:
    void chooseState();
    void replacePicture(GameChip& chip, int skinIndex);
    void crutchTouch(DisplayObject& picture);
    void onIdleActionComplete();
    void onBlowActionComplete();

    Ref<ChipAnimationConfig> _settings;
    Ref<ChipAnimationProperties> _animProperties;
    int _animIndex = 1;
    bool _isBlowAnimationPlaying = false;
    Callback<> _onBlowAnimationComplete;
};

/// The view of a caged pet, whose blows go on from the pose that it is in.
class ChipLockedPetAnimation : public ChipAnimation {
protected:
    bool resetsPoseForBlow() const override { return false; }
};

} // namespace skyrowan
