#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Offers more lives.
// TODO(shop): everything.
class NoLivesMobile : public DialogMobile {
public:
};

} // namespace skyrowan
