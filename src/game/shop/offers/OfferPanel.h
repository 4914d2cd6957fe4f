#pragma once

#include "engine/core/Scope.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

class StatePanels;

/// The map's button of the offer of the moment, shown only while there is one for the player's level.
class OfferPanel : public PanelController {
public:
    static constexpr auto NAME = "OfferPanel";

    /// Adds the shop's buttons to the map's panels.
    static void addToMap(StatePanels& panels);

    /// The panels to refresh once, when the offers have been set up after they were built.
    void construct(StatePanels* panels = nullptr);
    bool isPanelAllowed() const override;
    void destroy() override;

protected:
    void viewTouchHandler() override;

private:
    Weak<StatePanels> _panels;
    Scope _setupWait;
};

} // namespace skyrowan
