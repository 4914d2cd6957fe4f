#pragma once

namespace skyrowan {

/// Holds the application, the social connector and the player's social profile.
// TODO(shell): everything but the switch.
class Frame {
public:
    static bool localTest() { return _localTest; }
    static void setLocalTest(bool on) { _localTest = on; }

private:
    static inline bool _localTest = false;
};

} // namespace skyrowan
