/*
 * Names the text keys by which achievements are listed, advanced and handed to the platform's
 * service. AchievementsHelper compares them by their exact text, so a changed spelling is a
 * different achievement.
 */
#pragma once

namespace skyrowan {

/// The keys of the achievements.
struct AchievementKeys {
    // Followed by an episode's number it gives that episode's key: the prefix and "1" make
    // "rowan_episode_1", the same text as EPISODE_1.
    static constexpr auto EPISODE_FINISHED_PREFIX = "rowan_episode_";
    static constexpr auto EPISODE_1 = "rowan_episode_1";
    static constexpr auto EPISODE_2 = "rowan_episode_2";
    static constexpr auto EPISODE_3 = "rowan_episode_3";
    static constexpr auto EPISODE_4 = "rowan_episode_4";
    static constexpr auto EPISODE_5 = "rowan_episode_5";
    static constexpr auto EPISODE_6 = "rowan_episode_6";
    static constexpr auto EPISODE_7 = "rowan_episode_7";
    static constexpr auto EPISODE_8 = "rowan_episode_8";
    static constexpr auto EARN_COINS = "rowan_earn_coins";
    static constexpr auto SPEND_COINS = "rowan_spend_coins";
    static constexpr auto COLLECT_DROP_ELEMENTS = "rowan_collect_drop_elements";
    static constexpr auto DESTROY_BLOCKS = "rowan_destroy_blocks";
    static constexpr auto DEFEAT_BOSS = "rowan_defeat_boss";
    // The "open_" and "use_" keys come in pairs, one pair for each booster in the BOOSTER_KEYS
    // table of AchievementsHelper.
    static constexpr auto OPEN_SUGARY_SLINGSHOT = "open_sugary_slingshot";
    static constexpr auto OPEN_FIREWORK = "open_firework";
    static constexpr auto OPEN_RAINBOW_LOLLIPOP = "open_rainbow_lollipop";
    static constexpr auto OPEN_CANDY_CANNON = "open_candy_cannon";
    static constexpr auto OPEN_SHOCKER_CANDY = "open_shocker_candy";
    static constexpr auto OPEN_CANDY_MIX = "open_candy_mix";
    static constexpr auto USE_SUGARY_SLINGSHOT = "use_sugary_slingshot";
    static constexpr auto USE_FIREWORK = "use_firework";
    static constexpr auto USE_RAINBOW_LOLLIPOP = "use_rainbow_lollipop";
    static constexpr auto USE_CANDY_CANNON = "use_candy_cannon";
    static constexpr auto USE_SHOCKER_CANDY = "use_shocker_candy";
    static constexpr auto USE_CANDY_MIX = "use_candy_mix";
    // The spelling of the value is part of the key, so it has to stay the same wherever the key is
    // matched.
    static constexpr auto OPENT_ALL_BOOSTERS = "rowan_opent_all_boosters";
    static constexpr auto FINISH_LEVELS_ON3STAR = "finish_levels_on3star";
};

} // namespace skyrowan
