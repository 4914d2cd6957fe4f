#pragma once

#include "engine/core/Scope.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

/// The base of the map's small panels, with a text "info" and a "buttonMain". A tap opens no configured dialog.
class HUDPanelController : public PanelController {
public:
    virtual void setMainButtonVisibility(bool) {}
    void activate() override;
    void deactivate() override;

protected:
    static constexpr std::string_view MAIN_BUTTON = "buttonMain";
    static constexpr std::string_view INFO = "info";

    HUDPanelController() = default;

    void viewTouchHandler() override {}
    /// The button's tap also counts as one on the panel.
    virtual void mainButtonHandler() {}
    virtual void setInfo(std::string text);
    /// Until the panel is deactivated.
    void listen(EventName busEvent, Listener listener);

private:
    void onMainButtonTouch(TouchEvent& event);

    Scope _whileActive;
};

} // namespace skyrowan
