#pragma once

#include "engine/core/ObjectIds.h"
#include "engine/core/Ref.h"

namespace skyrowan {

class AskForHelpMobile;

/// The context's ask-for-help dialog: the one open, or a new one, which it holds until the dialog has hidden.
class AskForHelpDialog : public UnkeyedObject {
public:
    AskForHelpMobile& dialog();
    /// The dialog has hidden: the next ask makes a new one.
    void hidden(const AskForHelpMobile& dialog);

private:
    Ref<AskForHelpMobile> _open;
};

} // namespace skyrowan
