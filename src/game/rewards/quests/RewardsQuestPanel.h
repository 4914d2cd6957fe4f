#pragma once

#include "engine/core/Scope.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

/// Counts the targets that are left of the rewards quest, and goes for good when no quest applies.
class RewardsQuestPanel : public PanelController {
public:
    bool isPanelAllowed() const override;
    void initViewElements() override { updateCount(); }
    void activate() override;
    void deactivate() override;

protected:
    void viewTouchHandler() override;

private:
    void updateCount();

    Scope _whileActive;
};

} // namespace skyrowan
