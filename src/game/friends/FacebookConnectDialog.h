#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Invites a player who has never logged in to the social network to connect.
class FacebookConnectDialog : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::FacebookConnectDialog"};

    void activate() override;

private:
    void connect();
};

} // namespace skyrowan
