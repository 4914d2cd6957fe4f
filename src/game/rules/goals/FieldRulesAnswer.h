#pragma once

namespace skyrowan {

class Context;

/// The rules' answer to what the board asks of them (`FieldRules`): the goals, the play log, the game actions, the
/// boosters, the boss and the bonus chips; and the game actions' close of a move, when the level-wide state becomes
/// ready for a turn.
class FieldRulesAnswer {
public:
    FieldRulesAnswer() = delete;

    /// In the context, as start-up assembles it.
    static void install(Context& context);
};

} // namespace skyrowan
