#pragma once

#include "engine/core/Scope.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

class GameHelperData;
class IBoneAnimation;

/// The way into the farm, with a helper that calls for attention when an upgrade can be paid for.
class FarmPanel : public PanelController {
public:
    bool isPanelAllowed() const override;
    void initViewElements() override;
    void update() override { restartHelperAnimation(); }
    void updateOrientation(bool isLandscape) override;
    void activate() override;
    void deactivate() override;

protected:
    void viewTouchHandler() override;

private:
    void onTutorialMode(Event& event);
    void restartHelperAnimation();
    void stopHelperAnimation();

    Ref<IBoneAnimation> _helperAnimation;
    Ref<GameHelperData> _tutorialHelper;
    std::string _tutorialMode;
    Scope _whileActive;
    Scope _pendingStart;
};

/// The way out of the farm.
class FarmOutPanel : public PanelController {
public:
    void activate() override;
    void deactivate() override;

protected:
    void viewTouchHandler() override;

private:
    Scope _whileActive;
    bool _startsLevelOnReturn = false;
};

} // namespace skyrowan
