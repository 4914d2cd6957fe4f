#pragma once

#include "engine/core/Callback.h"
#include "game/level/dialogs/panels/SidePanel.h"

namespace skyrowan {

/// The friends' scores, beside a level dialog.
// TODO(social): everything.
class Leaderboard : public SidePanel {
public:
    static bool needToShow() { return false; }
    void setConnectHandler(Callback<>) {}
};

} // namespace skyrowan
