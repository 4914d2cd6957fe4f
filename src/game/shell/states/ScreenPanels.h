#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "game/session/Service.h"

#include <string>

namespace skyrowan {

class StateLayout;
struct StatePanelsConfig;

/// The panels of a screen as its view lays them out and plays their tweens. `StatePanels`, beside the dialogs, is the
/// one kind, which the launched game makes (`ScreenPanelsMaker`) and the screens fill and ask as that kind
/// (`StateView::panels`); elsewhere a view has no panels.
class ScreenPanels : public Object {
public:
    virtual void init(StateLayout* layout, const StatePanelsConfig* config) = 0;
    virtual void updateOrientation(bool isLandscape) = 0;
    virtual void startPanelsTweens(const std::string& groupName, Callback<const std::string&> onComplete = {}) = 0;
    virtual void remove() = 0;
};

/// Makes the panels of a screen's view, or none.
class ScreenPanelsMaker : public Service {
public:
    virtual Ref<ScreenPanels> makePanels() { return nullptr; }
};

} // namespace skyrowan
