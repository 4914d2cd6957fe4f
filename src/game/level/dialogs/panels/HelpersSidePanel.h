#pragma once

#include "game/level/dialogs/panels/SidePanel.h"

namespace skyrowan {

/// The helpers, beside a level dialog.
// TODO(helpers): everything.
class HelpersSidePanel : public SidePanel {
public:
    static bool needToShow() { return false; }
};

} // namespace skyrowan
