#pragma once

#include "engine/core/Scope.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

/// The time-bonus chest on the map: a button while it opens for free, its countdown while it waits, and a tap that
/// opens its dialog.
class TimeBonusPanel : public PanelController {
public:
    static constexpr auto BUTTON_CONTAINER = "interactiveLayer.buttonContainer";
    static constexpr auto TIMER_CONTAINER = "interactiveLayer.timerContainer";
    static constexpr auto TIMER_TEXT = "interactiveLayer.timerContainer.timerTF";
    static constexpr auto CHEST = "interactiveLayer.premiumChest";

    /// Makes the chest's manager.
    void construct(std::string name = {});

    bool isPanelAllowed() const override;
    void update() override;
    void activate() override;
    void deactivate() override;

protected:
    void viewTouchHandler() override;

private:
    void onTimeUpdated();

    Scope _whileActive;
};

} // namespace skyrowan
