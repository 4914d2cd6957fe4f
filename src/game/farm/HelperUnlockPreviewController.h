#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// Announces the helper that a level introduces.
// TODO(helpers): everything; there is no popup until then.
class HelperUnlockPreviewController {
public:
    static void showUnlockHelperPopup(Callback<> /*onClose*/) {}
};

} // namespace skyrowan
