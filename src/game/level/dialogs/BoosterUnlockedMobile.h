/*
 * Declares a dialog that keeps one booster with its icon and shows or hides three buttons: main,
 * share, and connect and share. The paths below address elements of its view, and the protected
 * hooks take the parameters and follow the end of hiding.
 */
#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <string_view>

namespace skyrowan {

class BoosterMobile;
class Button;

/// Announces a booster that a won level has unlocked, and offers to share the news.
class BoosterUnlockedMobile : public DialogMobile {
public:
    static constexpr std::string_view CLOSE_BUTTON_NAME = "interactiveLayer.buttonClose";
    static constexpr std::string_view MAIN_BUTTON_NAME = "interactiveLayer.buttonMain";
    static constexpr std::string_view SHARE_BUTTON_NAME = "interactiveLayer.buttonShare";
    static constexpr std::string_view SHARE_BUTTON_FB_NAME = "interactiveLayer.buttonConnectAndShare";
    static constexpr std::string_view CHECKBOX_SHARE_NAME = "interactiveLayer.share";
    // Starts with a dot because it is only the end of a path: after CHECKBOX_SHARE_NAME it gives
    // interactiveLayer.share.check.
    static constexpr std::string_view CHECK_NAME = ".check";
    static constexpr std::string_view ANIMATION_NAME = "interactiveLayer.boosterAnimation";
    static constexpr std::string_view BOOSTER_NAME_TF_NAME = "background.boosterTitle";
    static constexpr std::string_view DESCRIPTION_TF_NAME = "background.description";
    static constexpr std::string_view ICON_HOLDER_NAME = "background.boosterSlot.iconPlaceholder";

    // The dialog's Ref owns the booster, so a caller that may outlive the dialog has to keep a Ref
    // of its own.
    BoosterMobile* booster() const { return _currentBooster; }

    void activate() override;

protected:
    void prepare(const Value& params) override;
    void onHideComplete() override;

private:
    void fillView();
    void updateButtons();
    Ref<Button> showButton(std::string_view name, bool visible) const;
    void onShare();
    void onConnectAndShare();
    void onShareBox();
    void share() const;

    Ref<BoosterMobile> _currentBooster;
    Ref<Image> _boosterIcon;
    bool _flagShare = true;
    bool _isShareWanted = false;
    /// Each is the button when the dialog shows it, else none.
    Ref<Button> _mainButton;
    // May be null, like its two neighbours, so test it before use.
    Ref<Button> _shareButton;
    Ref<Button> _shareButtonFB;
};

} // namespace skyrowan
