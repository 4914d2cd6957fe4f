#pragma once

#include "engine/core/Scope.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

class ItemSkipJigsaw;

/// The skip button of a jigsaw level, with its price, which comes up a while after the level's panels; a tap asks
/// whether to pay for the finished picture. Optional levels have none.
class SkipJigsawPanelController : public PanelController {
public:
    static constexpr auto PANEL_NAME = "SkipJigsawPanelController";
    static constexpr auto PRICE_TF_NAME = "interactiveLayer.borderJigsawSkip.skipCoin";
    static constexpr double SHOW_DELAY = 20;

    void construct() { PanelController::construct(PANEL_NAME); }
    bool isPanelAllowed() const override;
    void activate() override;
    void deactivate() override;
    /// Shows the skip's price.
    void update() override;
    /// A new play of the level: the button comes back after its delay.
    void renew();

protected:
    void viewTouchHandler() override;

private:
    void onSkipped();

    Ref<ItemSkipJigsaw> _skipItem;
    /// Skipped or finished: the button stays hidden for the rest of the play, whatever activates the panel again.
    bool _isOver = false;
    /// The delayed show and the bus listeners, while active.
    Scope _whileActive;
};

} // namespace skyrowan
