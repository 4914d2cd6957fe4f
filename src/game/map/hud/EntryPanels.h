#pragma once

#include "engine/core/Scope.h"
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
