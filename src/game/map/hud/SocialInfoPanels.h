#pragma once

#include "game/ui/panels/HUDPanelController.h"

namespace skyrowan {

/// Shows how many messages wait, and opens them, after a login if need be.
class MessagesInfoPanel : public HUDPanelController {
public:
    void activate() override;

protected:
    void mainButtonHandler() override;

private:
    void showCount();
};

/// The button for inviting friends.
class InviteInfoPanel : public HUDPanelController {
public:
    static void showInviteDialog();

protected:
    void viewTouchHandler() override { showInviteDialog(); }
};

} // namespace skyrowan
