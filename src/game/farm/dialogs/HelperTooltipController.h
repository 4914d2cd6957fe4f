#pragma once

#include "engine/core/Object.h"
#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

class GameHelperData;
class GameHelperUpgradesConfig;
class HelperSkillTooltipDialogView;
class IBoneAnimation;
class TouchEvent;
class TweenPackage;
class UIElement;

/// Ties a helper's animation to the bubble of its skill: the helper loops its idle, calls once at every show, and the
/// bubble shows for good or, at a tap on the helper, with a show tween followed by a hide tween.
class HelperTooltipController : public Object {
public:
    static constexpr auto TAG = "[HelperTooltipController]";
    static constexpr auto PERSONAGE_CONFIG = "GameHelperPersonage";
    static constexpr auto CLICK_SOUND = "sound_helper_lobby_click";

    /// The helper's animation is the one that the helper element's layout block holds.
    void construct(UIElement* helperUIElement, UIElement* skillTooltipPlaceHolder);
    /// Both tweens are needed unless the bubble always shows.
    void setUp(const std::string& idleAnimationName, const std::string& callAnimationName,
               const std::string& tooltipDialogName, bool alwaysShow, const std::string& showTweenName = {},
               const std::string& hideTweenName = {});
    void showTooltip(bool animate = true, bool hideAfterComplete = true);
    void hideTooltip(bool animate = true);
    /// With `displayNextUpgrade` the bubble tells of the next skill level.
    virtual void setHelperData(GameHelperData* helper, GameHelperUpgradesConfig* upgrades,
                               bool displayNextUpgrade = false);
    void helperCall();
    void setTooltipShowAvailable(bool available) { _tooltipShowAvailable = available; }
    virtual void dispose();

    IBoneAnimation* helper() const { return _helper; }
    HelperSkillTooltipDialogView* skillTooltip() const { return _helperSkillTooltip; }
    bool isReady() const { return _isReady; }
    bool isTooltipTweenRunning() const { return static_cast<bool>(_tooltipTween); }

protected:
    /// The record's id, or that of the upgrade table.
    int helperId() const;
    /// 1 without a record.
    int helperLevel() const;

    Ref<UIElement> _helperUIElement;
    Ref<UIElement> _skillTooltipPlaceHolder;
    std::string _skillTooltipDialogName;
    Ref<HelperSkillTooltipDialogView> _helperSkillTooltip;
    Value _personageAnimationConfig;
    Ref<IBoneAnimation> _helper;
    Ref<TweenPackage> _tooltipTween;
    std::string _tooltipShowTweenName;
    std::string _tooltipHideTweenName;
    bool _isReady = false;
    Ref<GameHelperData> _gameHelperData;
    Ref<GameHelperUpgradesConfig> _gameHelperUpgradesConfig;

private:
    void onHelperTouch(TouchEvent& event);
    bool buildTooltip();
    void fillTooltip();
    void stopTooltipTween();

    std::string _callAnimationName;
    bool _tooltipShowAvailable = true;
    bool _displayNextUpgrade = false;
};

} // namespace skyrowan
