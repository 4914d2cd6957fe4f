#pragma once

#include "game/ui/panels/PanelController.h"

namespace skyrowan {

/// The way into the bonus level.
class BonusLevelPanel : public PanelController {
public:
    bool isPanelAllowed() const override;

protected:
    void viewTouchHandler() override;
};

/// The way into the next optional level.
class JigsawLevelsPanel : public PanelController {
public:
    bool isPanelAllowed() const override;

protected:
    void viewTouchHandler() override;
};

} // namespace skyrowan
