#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// The element and animation names that every zone of the farm shares: the entry "FarmAnimations". An empty text is
/// a name that is not set.
class FarmAnimationsConfig : public Record<FarmAnimationsConfig> {
public:
    static constexpr auto CONFIG_NAME = "FarmAnimations";
    static constexpr auto LEVEL_PLACEHOLDER = "{level}";
    static constexpr auto VARIETY_PLACEHOLDER = "{variety}";

    static void describe(Members<FarmAnimationsConfig>& members);

    /// The item's animation at that item level and of that variety; empty without a template.
    std::string getLevelAnimationName(int level, int random) const;
    /// The item's animation into that item level; empty without a template.
    std::string getTransitionAnimationName(int level) const;

    std::string zoneConfigHeader;
    std::string levelAnimationNameTemplate;
    std::string transitionAnimationNameTemplate;
    std::string helperAnimationName;
    /// Declared for the zones' data; nothing reads it.
    std::string helperAnimationIdleName;
    std::string helperItemAnimationName;
    std::string helperItemResoursesNameTemplate;
    std::string bossAnimationName;
    /// Declared for the zones' data; nothing reads it.
    std::string bossAnimationIdleName;
    std::string helperContainerElementName;
    std::string helperSkillTooltipPlaceHolderName;
    std::string helperAvailabilityReachedTooltipPlaceHolderName;
    std::string helperAvailabilityNotReachedTooltipPlaceHolderName;
    std::string helperTooltipShowTween;
    std::string helperTooltipHideTween;
    std::string helperAvailabilityPromoReached;
    std::string helperAvailabilityPromoNotReached;
    std::string unlockButtonElementName;
    std::string upgradeButtonElementName;
    std::string exclamationPointElementName;
    std::string animationHelperUpgrade;
    std::string chainOnTheWayName;

private:
    static std::string fill(const std::string& pattern, int level, int variety);
};

/// What sets one zone apart: its helper, its boss and the helper's and item's animations. One record per zone key of
/// the entry "FarmZoneNuances".
class FarmZoneNuancesConfig : public Record<FarmZoneNuancesConfig> {
public:
    static constexpr auto CONFIG_NAME = "FarmZoneNuances";

    static void describe(Members<FarmZoneNuancesConfig>& members);

    int helperId = 0;
    int bossId = 0;
    std::string bossAnimationAngry;
    /// Must be set for the angry loop to play; the zone never plays it itself.
    std::string bossAnimationKind;
    /// Declared for the zones' data; the zone never moves the boss.
    std::string bossMoveTween;
    int itemLevelAnimationsAmount = 0;
    std::string helperSkillTooltipDialog;
    std::string helperAvailabilityReachedTooltipDialog;
    std::string helperAvailabilityNotReachedTooltipDialog;
    std::string helperAnimationIdle;
    std::string helperAnimationCall;
};

/// How the spent soft currency flies: the animation configuration's entry "spendSoftCurrencyAnimation".
class SpendCurrencyAnimationConfig : public Record<SpendCurrencyAnimationConfig> {
public:
    static constexpr auto CONFIG_NAME = "spendSoftCurrencyAnimation";

    static void describe(Members<SpendCurrencyAnimationConfig>& members);

    /// Currency per animation; 0 or less plays nothing.
    double currencyDevider = 1;
    int minCurrencyCount = 0;
    int minAnimationsCount = 1;
    int maxAnimationsCount = 2147483647;
    /// Sent on the global bus at each animation.
    std::string eventName;
    /// Started on the dialog's view at each animation.
    std::string tweensGroupName;
    double animationsDelay = 0.1;
    double animationDuration = 2;
};

} // namespace skyrowan
