#pragma once

namespace skyrowan {

/// The rules' answer to what the board asks of them (`FieldRules`): the goals, the play log, the game actions, the
/// boosters, the boss and the bonus chips; and the game actions' close of a move, when the level-wide state becomes
/// ready for a turn.
class FieldRulesAnswer {
public:
    FieldRulesAnswer() = delete;

    /// Once, as the rules are loaded.
    static void install();
};

} // namespace skyrowan
