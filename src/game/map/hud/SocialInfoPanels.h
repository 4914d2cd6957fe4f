#pragma once

#include "game/ui/panels/HUDPanelController.h"

namespace skyrowan {

/// Shows how many messages wait, and opens them, after a login if need be.
class MessagesInfoPanel : public HUDPanelController {
public:
    /// Only where there is a social network to log in to.
    bool isPanelAllowed() const override;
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
    bool isPanelAllowed() const override;

protected:
    void viewTouchHandler() override { showInviteDialog(); }
};

} // namespace skyrowan
