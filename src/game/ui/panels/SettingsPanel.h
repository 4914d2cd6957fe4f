#pragma once

#include "engine/core/Scope.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

class Button;
class TweenPackage;

/// The HUD's button that opens the settings.
class SettingsPanel : public PanelController {
public:
    void initViewElements() override;
    /// Builds the view anew.
    void update() override;
    void activate() override;
    void deactivate() override;

private:
    void onButtonTouch(TouchEvent& event);
    void openSettings();
    void setHovering(bool isHovering);

    Ref<Button> _settingsButton;
    Ref<TweenPackage> _settingsButtonTween;
    Scope _whileActive;
};

} // namespace skyrowan
