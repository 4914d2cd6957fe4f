#pragma once

#include "engine/core/Numbers.h"
#include "foundation/records/Record.h"

#include <string>
#include <vector>

namespace skyrowan {

/// How the level screen presents a booster's use. Times are seconds, and NaN where none is given.
class BoosterAnimConfig : public Record<BoosterAnimConfig> {
public:
    static void describe(Members<BoosterAnimConfig>& members);

    /// Between the touch and the booster's effect.
    double boostActionDelay = NOT_A_NUMBER;

    // The view that is shown where the booster applies.
    std::string boostViewName;
    double boostAnimDelay = NOT_A_NUMBER;
    double boostAnimDuration = NOT_A_NUMBER;
    std::string boostAnimAlignH;
    std::string boostAnimAlignV;

    // The personage who performs it.
    std::string personageViewName;
    std::string personageViewNameLeft;
    std::string personageBossViewName;
    std::string personageBossViewNameLeft;
    std::string personageAnimName;
    std::string personageAnimBoneName;
    double personageAnimDelay = NOT_A_NUMBER;
    double personageAnimDuration = NOT_A_NUMBER;

    // Its flight to the target.
    std::string boostFlyViewName;
    std::string boostFlyConfigName;
    double boostFlyAnimDelay = NOT_A_NUMBER;
    double boostFlyAnimDuration = NOT_A_NUMBER;

    // The personage itself flies there and back.
    bool singlePersonageAnim = false;
    std::string boostBackFlyConfigName;
    double boostBackFlyAnimDelay = NOT_A_NUMBER;
    double boostBackFlyAnimDuration = NOT_A_NUMBER;

    /// A skin for each colour of the touched chip.
    std::vector<std::string> skinColor;
};

/// One booster's entry under "Boosters" in the display configuration.
class BoosterConfig : public Record<BoosterConfig> {
public:
    static void describe(Members<BoosterConfig>& members);

    const std::string& iconBig() const { return _iconBig.empty() ? icon : _iconBig; }
    void setIconBig(std::string name) { _iconBig = std::move(name); }
    const std::string& iconIngame() const { return _iconIngame.empty() ? icon : _iconIngame; }
    void setIconIngame(std::string name) { _iconIngame = std::move(name); }

    /// Text keys.
    std::string title;
    std::string hint;
    std::string icon;
    std::string soundActivate = "sound_booster_click";
    std::string soundApply;
    std::string soundTouch;
    /// Whatever the kind needs.
    Value data;
    Ref<BoosterAnimConfig> animConfig;
    bool reverse = false;

private:
    std::string _iconBig;
    std::string _iconIngame;
};

} // namespace skyrowan
