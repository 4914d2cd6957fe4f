/*
 * Shows what a helper's next skill level brings, as a bubble beside the animated helper and as a
 * text. The tooltip controller is made with the view, gets its data in prepare and is disposed
 * when the hide completes.
 */
#include "game/farm/dialogs/HelperUpgradeInfoDialogMobile.h"

#include "engine/display/input/TouchEvent.h"
#include "engine/display/text/TextField.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/farm/dialogs/HelperTooltipController.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/player/helpers/GameHelperUpgradesConfig.h"
#include "game/rules/helpers/GameHelperUpgradeManager.h"
#include "game/session/Context.h"
#include "game/shell/texts/Language.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {

void HelperUpgradeInfoDialogMobile::initializeView() {
    DialogMobile::initializeView();
    if (!_view) {
        return;
    }
    _controller = make<HelperTooltipController>(_view->getElementByName(CHARACTER),
                                                _view->getElementByName(TOOLTIP_PLACE_HOLDER));
    // Both buttons share one handler, so the main button closes the dialog too.
    for (const char* name : {CLOSE_BUTTON, MAIN_BUTTON}) {
        if (const Ref<DisplayObject> button = _view->getDisplayByName(name)) {
            button->addEventListener(TouchEvent::TOUCH, callback(this, &HelperUpgradeInfoDialogMobile::onCloseTouch));
        } else {
            Log::error(TAG, std::string("No button ") + name);
        }
    }
    if (const Ref<TextField> text = _view->getTextFieldByName(SKILL_TEXT)) {
        // Kept before fillSkillText overwrites the field; an empty pattern makes that method do
        // nothing.
        _skillPattern = text->text();
    } else {
        Log::error(TAG, std::string("No text field ") + SKILL_TEXT);
    }
}

void HelperUpgradeInfoDialogMobile::prepare(const Value& params) {
    DialogMobile::prepare(params);
    // With fewer than two parameters both stay null and end in the one error below.
    const Ref<GameHelperData> helper = params.size() >= 2 ? params[0].toObject<GameHelperData>() : nullptr;
    const Ref<GameHelperUpgradesConfig> upgrades =
        params.size() >= 2 ? params[1].toObject<GameHelperUpgradesConfig>() : nullptr;
    if (!helper || !upgrades) {
        Log::error(TAG, "Arguments error");
        return;
    }
    const Value tooltipName = Config::getPopupsConfig(viewConfigName())[TOOLTIP_DIALOG_KEY];
    if (!tooltipName.isString()) {
        Log::error(TAG, std::string("The view's entry lacks ") + TOOLTIP_DIALOG_KEY);
        return;
    }
    if (_controller) {
        // The controller gets its data before setUp. The bubble always shows, so no tween names
        // are needed.
        _controller->setHelperData(helper, upgrades, true);
        _controller->setUp("idle", "call", tooltipName.toString(), true);
    }
    const int highest = context().one<GameHelperUpgradeManager>().getMaxHelperLevel(helper->id);
    // The next level is capped at the highest: level 3 of 5 gives 4, and level 5 of 5 stays 5. A
    // highest level of -1 is passed on as it is, since the minimum would hide no other case.
    fillSkillText(helper->id, highest == -1 ? -1 : std::min(helper->helperSkillLevel + 1, highest));
}

// Helper id and level complete the pattern, and the result is then looked up as a language text.
void HelperUpgradeInfoDialogMobile::fillSkillText(int helperId, int skillLevel) {
    const Ref<TextField> text = _view ? _view->getTextFieldByName(SKILL_TEXT) : nullptr;
    if (!text || _skillPattern.empty()) {
        return;
    }
    text->setText(Language::getText(getParametredString(_skillPattern, helperId, skillLevel)));
}

void HelperUpgradeInfoDialogMobile::onHideComplete() {
    DialogMobile::onHideComplete();
    // The member is emptied first, so a further hide does not dispose the controller twice.
    if (const auto controller = std::exchange(_controller, nullptr)) {
        controller->dispose();
    }
}

} // namespace skyrowan
