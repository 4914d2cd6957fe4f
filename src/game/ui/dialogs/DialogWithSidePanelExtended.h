#pragma once

#include "game/ui/dialogs/DialogWithSidePanel.h"

namespace skyrowan {

/// A dialog whose panel may come in from an edge of the screen instead.
class DialogWithSidePanelExtended : public DialogWithSidePanel {
protected:
    void setPanelChildIndex() override;
    void updatePanelConfigParams() override;
    bool getIsPanelLandscape() const override;
    void fitDialogScale() const override;
    double viewYPosition() const override;
    double getDialogShift(double travel) const override;
    double getPanelDistanceX() const override;
    double getPanelDistanceY() const override;
    double getPanelViewX() const override;
    double getPanelViewY() const override;

private:
    bool comesFromEdge() const { return _panelAppearSide != "center"; }

    std::string _panelAppearSide = "center";
};

} // namespace skyrowan
