#pragma once

namespace skyrowan {

/// Asks friends to join or to help.
// TODO(social): everything.
class AskForHelpMobile {
public:
    static AskForHelpMobile& instance() {
        static AskForHelpMobile one;
        return one;
    }
    void inviteFriends() {}
    void askForLevels() {}
    void askForLives() {}
};

} // namespace skyrowan
