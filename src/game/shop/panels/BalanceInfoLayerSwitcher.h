#pragma once

#include "game/ui/panels/HUDPanelController.h"

namespace skyrowan {

class StateLayout;
struct PanelConfig;

/// Shows a copy of one of the map's balance panels, in its usual place, above an open dialog.
class BalanceInfoLayerSwitcher : public Object {
public:
    using PanelMaker = Ref<HUDPanelController> (*)();

    /// For a panel whose entry in the map's panels is named like its class.
    template <class Panel>
    static Ref<BalanceInfoLayerSwitcher> of() {
        const PanelMaker maker = []() -> Ref<HUDPanelController> { return make<Panel>(); };
        return make<BalanceInfoLayerSwitcher>(maker, maker()->name());
    }

    void construct(PanelMaker makePanel, std::string configName);
    /// A further call lays the same panel out again and brings it to the top.
    void prepareBalancePanel();
    void removeBalancePanel();

private:
    void createPanel(const PanelConfig& config);
    bool placePanel();

    PanelMaker _makePanel = nullptr;
    std::string _configName;
    Ref<HUDPanelController> _panel;
    Ref<StateLayout> _layout;
};

} // namespace skyrowan
