#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// Answers which helper the current level previews, from the display settings' entry "HelperUnlockPopup", and opens
/// its popup.
class HelperUnlockPreviewController {
public:
    HelperUnlockPreviewController() = delete;

    /// -1 when there is none; asked anew each time.
    static int helperIdForShowUnlockPreview();
    /// Queues the popup when the level previews a helper; the callback runs when it closes. Without a preview nothing
    /// happens; a popup that has no view calls back at once, so that nothing waits for it.
    static void showUnlockHelperPopup(Callback<> onClose);
};

} // namespace skyrowan
