#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Presents one helper; while it is up its view is built again every few seconds, so that its animations replay.
/// Built with the helper's id as the appended view name: its view is "HelperUnlockPopup" followed by the id.
class HelperUnlockPopup : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile.helper::HelperUnlockPopup"};
    static constexpr double PANEL_DELAY_DEFAULT = 6.5;
    static constexpr auto PANEL_DELAY_PARAM_NAME = "delay";
    static constexpr auto CLOSE_BUTTON_NAME = "interactiveLayer.buttonClose";
    static constexpr auto MAIN_BUTTON_NAME = "interactiveLayer.buttonMain";

    void activate() override;
    void deactivate() override;
    void closeDialog() override;

protected:
    void prepare(const Value& params) override;
    bool isNeedReinit(const std::string&) const override { return true; }
    bool isSameLandscapeOrientation(bool) const override { return false; }

private:
    double rebuildPeriod() const;
    void restartDialog();

    Callback<> _onClose;
    Callback<> _restart;
    bool _hasCalledBack = false;
};

} // namespace skyrowan
