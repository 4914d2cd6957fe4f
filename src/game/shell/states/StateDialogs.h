#pragma once

#include "game/session/Service.h"

#include <string_view>

namespace skyrowan {

/// What a switch of screens asks of the dialogs above the shell: the loading locker while the next screen loads, and
/// the closing of a dialog that belongs to the screen that goes. The dialog manager answers it in the game's context;
/// in one not given its answer, a call does nothing.
class StateDialogs : public Service {
public:
    /// The locker, with the current screen as its background when there is one.
    virtual void lock(bool /*overCurrentScreen*/) {}
    virtual void unlock() {}
    virtual void hide(std::string_view /*name*/) {}
};

} // namespace skyrowan
