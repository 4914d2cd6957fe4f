#pragma once

#include "engine/core/Ref.h"
#include "game/session/Service.h"

#include <string>

namespace skyrowan {

class DialogMobile;

/// The dialog of an offer's product with bonus boosters, which stands above the shop. The launched game answers it in
/// its context; elsewhere such a product has the common offer's dialog.
class OfferDialogs : public Service {
public:
    /// The dialog, or none for the common one.
    virtual Ref<DialogMobile> makeBoostersDialog(const std::string& /*viewName*/) { return nullptr; }
};

} // namespace skyrowan
