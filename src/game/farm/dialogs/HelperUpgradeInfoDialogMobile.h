#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

class HelperTooltipController;

/// What a helper will do at its next skill level: the helper with that level's bubble always shown, and a text about
/// it. Its parameters are the player's record of the helper and the helper's upgrade table.
class HelperUpgradeInfoDialogMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile.helper::HelperUpgradeInfoDialogMobile"};
    static constexpr auto TAG = "[HelperUpgradeInfoDialogMobile]";
    static constexpr auto CHARACTER = "background.characterHelper";
    static constexpr auto TOOLTIP_PLACE_HOLDER = "interactiveLayer.helperTooltipPlaceHolder";
    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
    static constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto SKILL_TEXT = "interactiveLayer.skillTF";
    static constexpr auto TOOLTIP_DIALOG_KEY = "helperTooltipDialogName";

    HelperTooltipController* tooltipController() const { return _controller; }

protected:
    void initializeView() override;
    void prepare(const Value& params) override;
    void onHideComplete() override;

private:
    void fillSkillText(int helperId, int skillLevel);

    Ref<HelperTooltipController> _controller;
    std::string _skillPattern;
};

} // namespace skyrowan
