#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// The player has gone further than every friend, and may post it.
class BestPlayerMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::BestPlayerMobile"};

    void activate() override;
};

} // namespace skyrowan
