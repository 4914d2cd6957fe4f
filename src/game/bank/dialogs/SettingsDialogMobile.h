#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// The player's switches and service buttons; in a level it also offers the way out. Every element is optional.
class SettingsDialogMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::SettingsDialogMobile"};

    /// A setting, shown as a pair of knobs of which one is visible.
    struct Switch;

    void activate() override;

protected:
    void prepare(const Value& params) override;

private:
    void showControls();
    void showSwitch(const Switch& setting) const;
    void showLoginState() const;
    void showMessagesCount() const;
    void listenToSwitch(const Switch& setting);
    void listenToSocialButtons();
    void onKnobTouch(const Switch& setting, bool isOnKnob, TouchEvent& event);
    bool tracksSwipe(const Switch& setting, bool isOnKnob, const TouchEvent& event);
    void toggleLogin();
    void onLoginToggled(bool showAlert);
    void invite();

    /// How far the knob under the finger has been pushed towards the other side.
    double _touchDeltaX = 0;
    bool _ingame = false;
};

} // namespace skyrowan
