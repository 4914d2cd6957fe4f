/*
 * Binds the farm's configuration keys to typed record members and builds item animation names from
 * templates. Each describe lists the key and member pairs of one record, so a configured value
 * reaches code through the member named there. The two name getters share fill, which puts numbers
 * into the placeholders and passes an unset template on as an empty name.
 */
#include "game/rules/farm/FarmAnimationsConfig.h"

#include "foundation/utils/StringUtils.h"

namespace skyrowan {

// The keys are text that must match the configuration letter for letter, including unusual
// spellings such as "helperItemResoursesNameTemplate". Every member here is a string, so a key
// paired with the wrong member still compiles and would only show up as a wrong name at run time.
void FarmAnimationsConfig::describe(Members<FarmAnimationsConfig>& members) {
    members.field("zoneConfigHeader", &FarmAnimationsConfig::zoneConfigHeader);
    members.field("levelAnimationNameTemplate", &FarmAnimationsConfig::levelAnimationNameTemplate);
    members.field("transitionAnimationNameTemplate", &FarmAnimationsConfig::transitionAnimationNameTemplate);
    members.field("helperAnimationName", &FarmAnimationsConfig::helperAnimationName);
    members.field("helperAnimationIdleName", &FarmAnimationsConfig::helperAnimationIdleName);
    members.field("helperItemAnimationName", &FarmAnimationsConfig::helperItemAnimationName);
    members.field("helperItemResoursesNameTemplate", &FarmAnimationsConfig::helperItemResoursesNameTemplate);
    members.field("bossAnimationName", &FarmAnimationsConfig::bossAnimationName);
    members.field("bossAnimationIdleName", &FarmAnimationsConfig::bossAnimationIdleName);
    members.field("helperContainerElementName", &FarmAnimationsConfig::helperContainerElementName);
    members.field("helperSkillTooltipPlaceHolderName", &FarmAnimationsConfig::helperSkillTooltipPlaceHolderName);
    members.field("helperAvailabilityReachedTooltipPlaceHolderName",
                  &FarmAnimationsConfig::helperAvailabilityReachedTooltipPlaceHolderName);
    members.field("helperAvailabilityNotReachedTooltipPlaceHolderName",
                  &FarmAnimationsConfig::helperAvailabilityNotReachedTooltipPlaceHolderName);
    members.field("helperTooltipShowTween", &FarmAnimationsConfig::helperTooltipShowTween);
    members.field("helperTooltipHideTween", &FarmAnimationsConfig::helperTooltipHideTween);
    members.field("helperAvailabilityPromoReached", &FarmAnimationsConfig::helperAvailabilityPromoReached);
    members.field("helperAvailabilityPromoNotReached", &FarmAnimationsConfig::helperAvailabilityPromoNotReached);
    members.field("unlockButtonElementName", &FarmAnimationsConfig::unlockButtonElementName);
    members.field("upgradeButtonElementName", &FarmAnimationsConfig::upgradeButtonElementName);
    members.field("exclamationPointElementName", &FarmAnimationsConfig::exclamationPointElementName);
    members.field("animationHelperUpgrade", &FarmAnimationsConfig::animationHelperUpgrade);
    members.field("chainOnTheWayName", &FarmAnimationsConfig::chainOnTheWayName);
}

std::string FarmAnimationsConfig::fill(const std::string& pattern, int level, int variety) {
    // An empty template means the name is not set, and the empty result lets callers test for
    // that.
    if (pattern.empty()) {
        return {};
    }
    // Only the first occurrence of each placeholder is replaced: "item_{level}_{variety}" with 3
    // and 2 becomes "item_3_2", but a second "{level}" would stay in the text. A template without
    // placeholders comes back unchanged, giving one name for every level.
    const std::string withLevel = StringUtils::replaceFirst(pattern, LEVEL_PLACEHOLDER, std::to_string(level));
    return StringUtils::replaceFirst(withLevel, VARIETY_PLACEHOLDER, std::to_string(variety));
}

// The variety is inserted as given, without a range check, so the caller must pick a number for
// which an animation exists.
std::string FarmAnimationsConfig::getLevelAnimationName(int level, int random) const {
    return fill(levelAnimationNameTemplate, level, random);
}

std::string FarmAnimationsConfig::getTransitionAnimationName(int level) const {
    // Transitions have no varieties; a "{variety}" in this template would become "0".
    return fill(transitionAnimationNameTemplate, level, 0);
}

// These values differ from zone to zone, unlike the shared names above. The two ids and the
// animation amount are integers and the rest are strings, so a mix-up among the strings is not
// caught by the compiler.
void FarmZoneNuancesConfig::describe(Members<FarmZoneNuancesConfig>& members) {
    members.field("helperId", &FarmZoneNuancesConfig::helperId);
    members.field("bossId", &FarmZoneNuancesConfig::bossId);
    members.field("bossAnimationAngry", &FarmZoneNuancesConfig::bossAnimationAngry);
    members.field("bossAnimationKind", &FarmZoneNuancesConfig::bossAnimationKind);
    members.field("bossMoveTween", &FarmZoneNuancesConfig::bossMoveTween);
    members.field("itemLevelAnimationsAmount", &FarmZoneNuancesConfig::itemLevelAnimationsAmount);
    members.field("helperSkillTooltipDialog", &FarmZoneNuancesConfig::helperSkillTooltipDialog);
    members.field("helperAvailabilityReachedTooltipDialog",
                  &FarmZoneNuancesConfig::helperAvailabilityReachedTooltipDialog);
    members.field("helperAvailabilityNotReachedTooltipDialog",
                  &FarmZoneNuancesConfig::helperAvailabilityNotReachedTooltipDialog);
    members.field("helperAnimationIdle", &FarmZoneNuancesConfig::helperAnimationIdle);
    members.field("helperAnimationCall", &FarmZoneNuancesConfig::helperAnimationCall);
}

// Mixes strings, integers and doubles, with the type of each value taken from its member. The key
// "currencyDevider" is spelled this way in the data binding, so renaming the member alone leaves
// the key as it is, while changing the key also requires changing the configuration.
void SpendCurrencyAnimationConfig::describe(Members<SpendCurrencyAnimationConfig>& members) {
    members.field("currencyDevider", &SpendCurrencyAnimationConfig::currencyDevider);
    members.field("minCurrencyCount", &SpendCurrencyAnimationConfig::minCurrencyCount);
    members.field("minAnimationsCount", &SpendCurrencyAnimationConfig::minAnimationsCount);
    members.field("maxAnimationsCount", &SpendCurrencyAnimationConfig::maxAnimationsCount);
    members.field("eventName", &SpendCurrencyAnimationConfig::eventName);
    members.field("tweensGroupName", &SpendCurrencyAnimationConfig::tweensGroupName);
    members.field("animationsDelay", &SpendCurrencyAnimationConfig::animationsDelay);
    members.field("animationDuration", &SpendCurrencyAnimationConfig::animationDuration);
}

} // namespace skyrowan
