#pragma once

#include "foundation/records/Record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// The rules for one dialog in one state of the dialog manager.
struct DialogConfig : Record<DialogConfig> {
    static void describe(Members<DialogConfig>& members);

    /// The dialog's class.
    std::string name;
    /// Higher is shown first.
    int priority = 0;
    bool modal = true;
    /// Shown at once, it hides the dialog beneath until it closes; or closes that for good.
    bool hideOthers = true;
    bool closeOthers = false;
    bool enabled = true;
    /// Seconds that it adds to the wait of a held queue.
    double waitingTime = 0;
    /// A second one only hands its parameters to the first.
    bool singleton = true;
    /// Lists of last won levels, such as "12, 20-25".
    std::string levelsAllowed;
    std::string levelsForbidden;
};

/// The rules of one state of the dialog manager.
struct DialogManagerStateConfig : Record<DialogManagerStateConfig> {
    static void describe(Members<DialogManagerStateConfig>& members);

    DialogConfig* findDialog(std::string_view dialogName) const;

    std::string name;
    /// How many dialogs survive the release of a held queue; -1 for all.
    int maxQueueLength = -1;
    double waitingTime = 0;
    std::vector<Ref<DialogConfig>> dialogs;
};

/// The look of the modal mask.
struct DialogManagerMaskParams : Record<DialogManagerMaskParams> {
    static void describe(Members<DialogManagerMaskParams>& members);

    double alpha = 0.7;
    unsigned color = 0;
};

/// The popups configuration's entry "dialogManager".
class DialogManagerConfig : public Record<DialogManagerConfig> {
public:
    static void describe(Members<DialogManagerConfig>& members);

    DialogManagerStateConfig* findState(std::string_view stateId) const;

    Ref<DialogManagerMaskParams> maskParams;
    /// For every dialog that its state does not list.
    Ref<DialogConfig> defaultDialog;
    std::vector<Ref<DialogManagerStateConfig>> states;
};

} // namespace skyrowan
