#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Tells the player at which level of the main map an additional server episode opens.
class AESAnnouncement : public DialogMobile {
public:
    static constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
    static constexpr auto DESCRIPTION = "background.description";

    void activate() override;

protected:
    /// The action, the realm, the level at which it opens, and whether the close button is hidden.
    void prepare(const Value& params) override;
    void onHideComplete() override;
    void onMainButtonTouch();
    void updateDescription();

private:
    Callback<> _mainButtonAction;
    std::string _targetRealm;
    int _availableLevel = 0;
    bool _isUserActed = false;
    std::string _configuredDescription;
};

} // namespace skyrowan
