/*
 * Draws one friend record in a row that the list reuses. update lets go of the previous record,
 * binds the new one in both directions and writes mark, photo and name. A touch changes the record
 * and not the display; the record then calls back into update to redraw. The row's parts are
 * looked up by name each time, and a missing one is passed over.
 */
#include "game/social/AskFriendItemView.h"

#include "engine/display/text/TextField.h"
#include "game/session/Context.h"
#include "game/shell/UserModel.h"
#include "game/social/AskForHelpMobile.h"
#include "game/social/AskFriendItemData.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/widgets/Avatar.h"

namespace skyrowan {
namespace {

constexpr auto CHECK_BOX = "frameCheck_2";
constexpr auto CHECK_MARK = "checkIn_2";
constexpr auto AVATAR_HOLDER = "avatarPlayer";
constexpr auto AVATAR_MASK = "avatarMask";
constexpr auto NAME = "nameFriend_1";

} // namespace

void AskFriendItemView::construct(DisplayObject* display) {
    takeView(display, "The view must be a display container and can not be null.");
    if (DisplayObject* shown = mark()) {
        shown->setVisible(true);
    }
}

DisplayObject* AskFriendItemView::child(std::string_view name) const {
    return _view->getChildByName(name);
}

/// The box itself stands for its mark when it has none.
DisplayObject* AskFriendItemView::mark() const {
    auto* box = as<DisplayObjectContainer>(child(CHECK_BOX));
    DisplayObject* inner = box ? box->getChildByName(CHECK_MARK) : nullptr;
    return inner ? inner : child(CHECK_BOX);
}

bool AskFriendItemView::isMarkShown() const {
    const DisplayObject* shown = mark();
    return shown && shown->visible();
}

void AskFriendItemView::onTouch(TouchEvent& event) {
    if (!DialogMobile::isTouchPhaseValid(event) || !_item) {
        return;
    }
    _item->setChecked(!_item->checked());
    // One friend unchecked means that not all are chosen, so the dialog's select-all mark goes
    // off. Checking the last friend does not turn it back on.
    if (_item->checked()) {
        return;
    }
    if (auto* dialog = context().get<Dialogs>().getDialogByClass<AskForHelpMobile>(false)) {
        dialog->setSelectAll(false);
    }
}

void AskFriendItemView::update(IScrollItem* item) {
    // The old record loses its link to this row, so that its later changes are not drawn over the
    // new friend. A redraw of the same record skips this.
    if (_item && _item.get() != item) {
        if (_item->avatar()) {
            _item->avatar()->removePhoto();
        }
        _item->setView(nullptr);
    }
    _item = as<AskFriendItemData>(item);
    auto* name = as<TextField>(child(NAME));
    if (!_item) {
        if (DisplayObject* shown = mark()) {
            shown->setVisible(false);
        }
        if (name) {
            name->setText({});
        }
        return;
    }
    _item->setView(this);
    if (DisplayObject* shown = mark()) {
        shown->setVisible(_item->checked());
    }
    DisplayObject* holder = child(AVATAR_HOLDER);
    DisplayObject* mask = child(AVATAR_MASK);
    if (const Ref<Avatar>& avatar = _item->avatar()) {
        avatar->setMask(mask);
        avatar->setHolder(holder);
        // The holder shows only while there is no photo. Where one display serves as both holder
        // and mask it is left alone, since hiding it would hide the mask too.
        if (holder && mask && holder != mask) {
            holder->setVisible(!avatar->photo());
        }
    }
    if (name) {
        name->setText(_item->user() ? _item->user()->FirstName : std::string());
    }
}

void AskFriendItemView::remove() {
    deactivate();
    if (DisplayObject* shown = mark()) {
        shown->removeFromParent(true);
    }
    if (DisplayObject* name = child(NAME)) {
        name->removeFromParent(true);
    }
    unbind();
    // The parts above are found through _view, so it is taken off last.
    _view->removeFromParent(true);
}

} // namespace skyrowan
