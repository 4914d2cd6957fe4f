/*
 * Lets one int hold a level's whole set of goals as a sum of powers of two: 34 is 32 + 2, blockers
 * to destroy and glasses to blow.
 */
#pragma once

namespace skyrowan {

/// The bits of `LevelInfo::type`, which select a level's goals.
struct TaskFlags {
    static constexpr int TASK_FLAG_REACH_SCORE = 1;
    // The same bit as the score goal, so a test of bit 1 alone can't tell the two apart.
    static constexpr int TASK_FLAG_GAME_HELPER_TASK = 1;
    static constexpr int TASK_FLAG_BLOW_GLASSES = 2;
    static constexpr int TASK_FLAG_COLLECT_INGRADIENTS = 4;
    static constexpr int TASK_FLAG_TIME_MODE = 8;
    static constexpr int TASK_FLAG_BOSS_TASK = 16;
    static constexpr int TASK_FLAG_DESTROY_BLOCKERS = 32;
    static constexpr int TASK_FLAG_COLLECT_CHIPS = 64;
    static constexpr int BOSS_ACTIVE_TYPE_1 = 128;
    static constexpr int BOSS_ACTIVE_TYPE_2 = 256;
    static constexpr int BOSS_ACTIVE_TYPE_3 = 512;
    static constexpr int BOSS_ACTIVE_TYPE_4 = 1024;
    static constexpr int TASK_FLAG_DESTROY_PUZZLE_DROP = 2048;
    static constexpr int TASK_FLAG_GAME_SOFT_CURRENCY = 8192;
    static constexpr int TASK_FLAG_JIGSAW = 16384;
};

} // namespace skyrowan
