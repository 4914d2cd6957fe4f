#pragma once

namespace skyrowan {

class DialogView;

/// The character of a result dialog.
struct LevelCharacters {
    static constexpr auto GIRL = "background.characterGirl";
    static constexpr auto HELPER = "background.characterHelper";
    static constexpr auto BOSS = "background.characterBoss";

    /// Keeps the current level's boss, else its helper, else the girl, and removes the other two.
    static void choose(const DialogView& view);
};

} // namespace skyrowan
