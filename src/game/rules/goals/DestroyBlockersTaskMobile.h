/*
 * Declares the goal of destroying blockers together with the short keys that tie chip types, a
 * level's counts and the goals to each other. Chip types and goal keys are both plain string
 * views, so the compiler does not catch a mix-up: getConditionTypeByBlockerType takes a chip type,
 * and the tests beside it take a key. Once init has run, the two private handlers follow the
 * blows.
 */
#pragma once

#include "game/player/levels/LevelConditions.h"
#include "game/rules/goals/tasks/CountingTask.h"

namespace skyrowan {

/// The goal of destroying blockers and special chips, and the keys by which all goals know them.
class DestroyBlockersTaskMobile : public CountingTask {
public:
    // The text of a key is matched against the level's counts, so a changed text no longer finds
    // its count. Many keys begin alike, as "tc", "tcc" and "tct" do, so compare them whole and
    // never by prefix.
    static constexpr std::string_view DESTROY_MODE_TARGET_EMBER = "te";
    static constexpr std::string_view DESTROY_MODE_TARGET_BASKET = "tb";
    static constexpr std::string_view DESTROY_MODE_TARGET_GINGERMAN = "tg";
    static constexpr std::string_view DESTROY_MODE_TARGET_WRAPPER = "tc";
    static constexpr std::string_view DESTROY_MODE_TARGET_CAKE = "tcc";
    static constexpr std::string_view DESTROY_MODE_TARGET_TARGET = "tct";
    static constexpr std::string_view DESTROY_MODE_TARGET_STRIPED = "ts";
    // Taken from LevelConditions, so that both classes keep the same glass key.
    static constexpr std::string_view DESTROY_MODE_TARGET_GLASS = LevelConditions::GLASS_KEY;
    static constexpr std::string_view DESTROY_MODE_TARGET_SPECIAL_GLASS = "tsg";
    static constexpr std::string_view DESTROY_MODE_TARGET_NET_MOVABLE = "tnm";
    static constexpr std::string_view DESTROY_MODE_TARGET_NET = "tn";
    static constexpr std::string_view DESTROY_MODE_TARGET_LIANA = "tnl";
    // A blown NET_CLONE chip counts for DESTROY_MODE_TARGET_LIANA, not for either of these two.
    static constexpr std::string_view DESTROY_MODE_TARGET_NET_CLONE_1 = "tn2";
    static constexpr std::string_view DESTROY_MODE_TARGET_NET_CLONE_2 = "tn3";
    static constexpr std::string_view DESTROY_MODE_TARGET_LICORICE = "tl";
    static constexpr std::string_view DESTROY_MODE_TARGET_TIMEBOMB = "tt";
    static constexpr std::string_view DESTROY_MODE_TARGET_CREAM = "tcr";
    static constexpr std::string_view DESTROY_MODE_TARGET_FORM = "tf";
    static constexpr std::string_view DESTROY_MODE_TARGET_PIE_6 = "tp6";
    static constexpr std::string_view DESTROY_MODE_TARGET_PIE_5 = "tp5";
    static constexpr std::string_view DESTROY_MODE_TARGET_DISH = "td";
    static constexpr std::string_view DESTROY_MODE_TARGET_LOCKED_PETS = "tlp";
    static constexpr std::string_view DESTROY_MODE_TARGET_MARKED_CANDY = "tmb";
    static constexpr std::string_view DESTROY_MODE_TARGET_LINE_DESTROYER = "tcb";
    static constexpr std::string_view DESTROY_MODE_TARGET_SPECIAL_ROOT = "tsr";
    static constexpr std::string_view DESTROY_MODE_TARGET_SPECIAL_ROOT_CLONE = "tsrc";
    static constexpr std::string_view DESTROY_MODE_TARGET_GOLD_BAR = "tcg";
    static constexpr std::string_view DESTROY_MODE_TARGET_GOLD_BAR_EMPTY = "tce";
    static constexpr std::string_view DESTROY_MODE_TARGET_RESPAWN = "tmr";
    static constexpr std::string_view DESTROY_MODE_TARGET_MOVABLE_MARKER = "tbmm";
    static constexpr std::string_view DESTROY_MODE_TARGET_INGRADIENT = "ig";

    /// Takes counts by goal key.
    static TaskConditions getConditions(const Value& counts);
    /// Empty for a chip type that counts for no goal.
    static std::string getConditionTypeByBlockerType(std::string_view type);
    // These tests expect a goal key; translate a chip type first, or it is compared with the wrong
    // set of names.
    static bool isBallTarget(std::string_view key);
    static bool isGlassTarget(std::string_view key);
    static bool isDropOrPuzzleDropTask(std::string_view key);
    static bool isSpecialRootTarget(std::string_view key);

    // Until this has run the goal has no conditions from the level and hears no blow.
    void init() override;

private:
    // The "type" of this event is a chip type and is translated, whereas the one given to
    // onFlyingBlow is used as a key directly.
    void onBlockerBlow(const Value& blow);
    void onFlyingBlow(const Value& arrival);
};

} // namespace skyrowan
