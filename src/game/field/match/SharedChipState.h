#pragma once

namespace skyrowan {

/// Tells the classes that keep state for a whole level how the field's life goes; the order of each list matters.
class SharedChipState {
public:
    SharedChipState() = delete;

    /// When a field is made.
    static void initialize();
    /// When it begins to build its level.
    static void startLevel();
    /// Lets those act that do so once for each move.
    static void spendMove();
    /// At its teardown: before its chips are destroyed, and after.
    static void endLevel();
    static void reset();
};

} // namespace skyrowan
