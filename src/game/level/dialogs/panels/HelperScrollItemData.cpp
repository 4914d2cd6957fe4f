/*
 * Keeps the state behind one entry of the helpers' list: the record arrives through update,
 * setFlags then judges it against the limits, and touched passes the entry to its owner's handler.
 */
#include "game/level/dialogs/panels/HelperScrollItemData.h"

#include "game/player/helpers/GameHelperData.h"

namespace skyrowan {

void HelperScrollItemData::construct(TouchHandler onTouch, Ref<GameHelperData> helperData) {
    IScrollItem::construct();
    _onTouch = std::move(onTouch);
    update(std::move(helperData));
}

void HelperScrollItemData::updateView() {
    if (IScrollItemView* view = _view.get()) {
        view->update(this);
    }
}

void HelperScrollItemData::reset() {
    _helperData = nullptr;
    _view = nullptr;
}

void HelperScrollItemData::update(Ref<GameHelperData> helperData) {
    // This also lets go of the view, so updateView draws nothing until setView is called again.
    reset();
    _helperData = std::move(helperData);
    if (!_helperData) {
        setFlags(false, false, INT_MAX, INT_MAX);
    }
}

void HelperScrollItemData::setFlags(bool isUnlocked, bool showHint, int maxLevel, int maxSkill) {
    _isUnlocked = isUnlocked;
    _showHint = showHint;
    _maxLevel = maxLevel;
    _maxSkill = maxSkill;
    // Judged from the record held now, so setFlags has to follow update. With limits of skill 4
    // and level 5, a helper at skill 4 and level 4 is not yet at the maximum.
    _maxUpgraded = _helperData && _helperData->helperSkillLevel >= maxSkill && _helperData->itemLevel >= maxLevel;
}

void HelperScrollItemData::setActionData(std::string iconName, std::string description) {
    _iconName = std::move(iconName);
    _actionDescription = std::move(description);
}

void HelperScrollItemData::touched() {
    _onTouch(this);
}

} // namespace skyrowan
