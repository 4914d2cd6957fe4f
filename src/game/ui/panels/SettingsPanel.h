#pragma once

#include "engine/core/Scope.h"
#include "game/session/Service.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

class DialogMobile;

class Button;
class TweenPackage;

/// What the settings panel asks of the folders above it: the shop's settings dialog, in the level's variant or the
/// map's, and whether the level's goals have ended it, when a tap no longer opens the settings. The launched game
/// answers it in its context; in one not given its answer, there is no dialog and no level ends.
class SettingsPanelServices : public Service {
public:
    virtual Ref<DialogMobile> makeSettingsDialog(bool /*inLevel*/) { return nullptr; }
    virtual bool isLevelEnded() { return false; }
};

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
