#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Free gold; its second button only closes it.
class FreeGoldMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::FreeGoldMobile"};

    void activate() override;
};

} // namespace skyrowan
