/*
 * Makes the dialog on first request and hands out that same one until its own hidden call drops
 * it.
 */
#include "game/social/AskForHelpDialog.h"

#include "game/social/AskForHelpMobile.h"

namespace skyrowan {

AskForHelpMobile& AskForHelpDialog::dialog() {
    if (!_open) {
        _open = make<AskForHelpMobile>();
    }
    return *_open;
}

void AskForHelpDialog::hidden(const AskForHelpMobile& dialog) {
    if (_open.get() == &dialog) {
        _open = nullptr;
    }
}

} // namespace skyrowan
