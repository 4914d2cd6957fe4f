/*
 * Finds the helper paired with the current level in a configured list and queues that helper's
 * popup. The list is read once and then held in the context, while the realm and the level are
 * looked at on each call.
 */
#include "game/rules/farm/HelperUnlockPreviewController.h"

#include "foundation/config/Config.h"
#include "foundation/records/Record.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/farm/HelperUnlockPopup.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

/// The entry's one member, the list of level and helper pairs.
class HelperUnlockPopupData : public Record<HelperUnlockPopupData> {
public:
    static void describe(Members<HelperUnlockPopupData>& members) {
        members.field("showData", &HelperUnlockPopupData::showData);
    }

    // Kept as a raw value, so it has to be checked for being a list before it is walked.
    Value showData;
};

/// The previews as the game in play first read them.
struct UnlockPopups {
    Ref<HelperUnlockPopupData> data;
};

const HelperUnlockPopupData* popupData() {
    Ref<HelperUnlockPopupData>& data = context().one<UnlockPopups>().data;
    // Once filled, the record stays, so a later change of the configuration does not reach it.
    if (!data) {
        data = make<HelperUnlockPopupData>(Config::getDisplayConfig("HelperUnlockPopup"));
    }
    return data.get();
}

} // namespace

int HelperUnlockPreviewController::helperIdForShowUnlockPreview() {
    if (!Realms::isRegular(context().flags().effectiveRealm())) {
        return -1;
    }
    const auto& level = context().flags().currentLevel;
    const HelperUnlockPopupData* data = popupData();
    if (!level || !data || !data->showData.isList()) {
        return -1;
    }
    for (const Value& entry : data->showData.items()) {
        // The first match wins. With the pairs 10 to 2 and 25 to 3, level 25 gives helper 3 and
        // level 11 gives -1.
        if (!entry.isNull() && entry["levelId"].toNumber() == level->id()) {
            return entry["helperId"].toInt();
        }
    }
    return -1;
}

void HelperUnlockPreviewController::showUnlockHelperPopup(Callback<> onClose) {
    const int helperId = helperIdForShowUnlockPreview();
    // Helper 0 is a valid answer, so only a negative id means that there is no preview.
    if (helperId < 0) {
        return;
    }
    const auto popup = make<HelperUnlockPopup>(std::to_string(helperId), true);
    // The id is part of the view's name, so the view can be looked up only once the popup is
    // built.
    if (DialogView::configOf(popup->customViewName()).isNull()) {
        onClose();
        return;
    }
    context().get<Dialogs>().addDialog(popup, Dialogs::CONFIGURED_PRIORITY, onClose);
}

} // namespace skyrowan
