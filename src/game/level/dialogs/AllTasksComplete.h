#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// The banner that says that all goals are met.
// TODO(leveldialogs): everything.
class AllTasksComplete : public DialogMobile {
public:
    static double showTime() { return 1; }
};

} // namespace skyrowan
