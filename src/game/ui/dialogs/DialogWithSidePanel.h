#pragma once

#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/dialogs/MotionParams.h"
#include "game/ui/dialogs/SidePanel.h"

#include <optional>

namespace skyrowan {

/// A dialog with a panel that waits behind it and slides out, to the left in landscape and downwards in portrait.
class DialogWithSidePanel : public DialogMobile {
public:
    static constexpr auto PANEL_DISTANCE_X = "panelDistanceX";
    static constexpr auto PANEL_DISTANCE_Y = "panelDistanceY";
    static constexpr auto PANEL_LAYER = "panelLayer";

    const Ref<SidePanel>& panel() const { return _panel; }
    DisplayObject* sidePanelView() const override;

    void activate() override;
    void deactivate() override;
    void hide() override;
    void setIsLandscapeOrientation(bool landscape) override;
    void updateViewPosition() override;

protected:
    /// For `prepare`, between choosing `_panel` and calling the base.
    void prepareSidePanel();
    virtual void setPanelChildIndex();
    void dialogReady() override;
    void onHideComplete() override;
    void removePanelView();

    /// Whether the panel moves horizontally.
    virtual bool getIsPanelLandscape() const { return _isLandscapeOrientation; }
    virtual void updatePanelConfigParams();
    virtual void fitDialogScale() const;
    /// Scales the dialog down when it needs more room than there is.
    void shrinkToFit(double needed, double limit) const;
    double viewYPosition() const override;
    double viewClosedYPosition() const override;
    /// How far the dialog makes way for a panel that travels so far horizontally.
    virtual double getDialogShift(double travel) const { return travel / 2; }
    // The panel opens at minus the first or at the second, and is closed at the last two.
    virtual double getPanelDistanceX() const;
    virtual double getPanelDistanceY() const;
    virtual double getPanelViewX() const;
    virtual double getPanelViewY() const;
    const MotionParams& showPanelParams();
    const MotionParams& hidePanelParams();

    std::string _showPanelParamsName = "showParams";
    std::string _hidePanelParamsName = "hideParams";
    Ref<SidePanel> _panel;
    Ref<DialogView> _panelView;
    /// Runs once, after the next hide.
    Callback<> _onHideCompleteAction;
    double _panelDistanceX = 0;
    double _panelDistanceY = 0;
    int _panelLayer = 0;

private:
    void activateDialog() { DialogMobile::activate(); }
    void hideDialog() { DialogMobile::hide(); }
    double viewXPosition() const override;

    std::optional<Point> _panelPosition;
    /// Set by a change of orientation, which prepares the dialog anew.
    bool _isPrepareNeeded = false;
    double _dialogShift = 0;
    Ref<MotionParams> _showPanelParams;
    Ref<MotionParams> _hidePanelParams;
    double _showDuration = 0;
    double _hideDuration = 0;
    Scope _slide;
    Scope _pendingHide;
};

} // namespace skyrowan
