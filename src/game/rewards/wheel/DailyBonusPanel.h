#pragma once

#include "engine/core/Scope.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

/// The way to the wheel, which goes for good once that has been spun.
class DailyBonusPanel : public PanelController {
public:
    bool isPanelAllowed() const override;
    void activate() override;
    void deactivate() override;

private:
    void onUsed();

    Scope _whileActive;
};

} // namespace skyrowan
