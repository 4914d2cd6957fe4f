#pragma once

#include "game/shell/states/ScreenPanels.h"
#include "game/ui/panels/PanelController.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class StateLayout;
class StatePanelsAnimationsController;
struct PanelConfig;
struct StatePanelsConfig;

/// The panels of one screen: gives each its view, and places the views in the layout's blocks by priority.
class StatePanels : public ScreenPanels {
public:
    using Controllers = std::vector<Ref<PanelController>>;

    /// Registers it under its name, and returns it.
    template <class Controller>
    Ref<Controller> addPanelController(Ref<Controller> controller) {
        add(controller);
        return controller;
    }

    /// Throws without a layout or a list of panels.
    void init(StateLayout* layout, const StatePanelsConfig* config) override;
    /// Asks every panel anew whether it is allowed, and places them all again.
    void update();
    void updateOrientation(bool isLandscape) override;
    /// Calls back with the group's name when the longest has ended; never without a name.
    void startPanelsTweens(const std::string& groupName, Callback<const std::string&> onComplete = {}) override;
    /// Destroys and forgets every controller.
    void remove() override;

    PanelController* getPanelController(std::string_view name) const;
    DialogView* getPanelView(std::string_view name) const;
    /// In the order of registration.
    const Controllers& controllers() const { return _controllers; }

private:
    void add(PanelController* controller);
    void initPanel(const PanelConfig& config);
    void initControllerView(PanelController& controller);
    void updateControllers();
    void updateController(PanelController& controller);
    bool placeToBlock(const PanelController& controller);
    void hideBlocks(const std::vector<std::string>& names);
    void hideControllersBlocks();
    void restartAnimations();

    Ref<StateLayout> _layout;
    Controllers _controllers;
    Ref<StatePanelsAnimationsController> _animationsController;
    bool _initialized = false;
};

} // namespace skyrowan
