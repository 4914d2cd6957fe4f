/*
 * Builds a second instance of a map panel from the regular map's own configuration and places it
 * in a separate copy of the map's layout. prepareBalancePanel() sets up the layout, finds the
 * panel's entry and creates the panel; removeBalancePanel() takes both down. Panel and layout are
 * kept between calls, so repeated preparing reuses them.
 */
#include "game/shop/panels/BalanceInfoLayerSwitcher.h"

#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/states/StateLayout.h"
#include "game/shell/states/StatePanelsConfig.h"
#include "game/shell/states/StateViewHelper.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void BalanceInfoLayerSwitcher::construct(PanelMaker makePanel, std::string configName) {
    _makePanel = makePanel;
    _configName = std::move(configName);
}

void BalanceInfoLayerSwitcher::prepareBalancePanel() {
    const Ref<StatePanelsConfig> map = StateViewHelper(Realms::REGULAR).stateViewConfig();
    if (!_makePanel || _configName.empty() || !map || !map->panels) {
        return;
    }
    if (!_layout) {
        _layout = make<StateLayout>();
    }
    _layout->init(map->layoutName);
    if (!_layout->rootBlock()) {
        removeBalancePanel();
        return;
    }
    MobileRoot::instance().addChild(_layout->rootBlock());
    for (const PanelConfig* config : *map->panels) {
        // The first entry with the name wins, and a panel kept from an earlier call is not built
        // again.
        if (!_panel && config && config->name == _configName) {
            createPanel(*config);
        }
    }
}

void BalanceInfoLayerSwitcher::createPanel(const PanelConfig& config) {
    _panel = _makePanel();
    _panel->setViewName(config.viewName);
    _panel->setDialogName(config.dialogClassName);
    _panel->setPriorityIndex(static_cast<int>(config.priorityIndex));
    _panel->setLayoutNames(config.layoutNames);
    // A refused panel gets no view but stays in _panel, so it is not asked again until
    // removeBalancePanel() has cleared it.
    if (!_panel->isPanelAllowed()) {
        return;
    }
    _panel->initView();
    _panel->setMainButtonVisibility(false);
    // Without a free block the panel stays inactive.
    if (placePanel()) {
        _panel->activate();
    }
}

// Tries the panel's layout names in order and takes the first block that exists and is still
// empty.
bool BalanceInfoLayerSwitcher::placePanel() {
    for (const std::string& name : _panel->layoutNames()) {
        LayoutBlock* block = _layout->getChildBlock(name);
        if (block && !block->element()) {
            block->setElement(_panel->view());
            block->setVisible(true);
            return true;
        }
    }
    return false;
}

void BalanceInfoLayerSwitcher::removeBalancePanel() {
    // The members are emptied before the objects are taken down, so a repeated call finds nothing
    // to do.
    if (const auto panel = std::exchange(_panel, nullptr)) {
        panel->destroy();
    }
    if (const auto layout = std::exchange(_layout, nullptr)) {
        layout->remove();
    }
}

} // namespace skyrowan
