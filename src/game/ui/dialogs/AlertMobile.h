#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <string>
#include <string_view>

namespace skyrowan {

/// The message box: one text, and one button that closes it.
class AlertMobile : public DialogMobile {
public:
    static constexpr auto MAIN_BUTTON_LAYER_NAME = "alertVisibleLayer";
    static constexpr auto MAIN_BUTTON_NAME = "alertVisibleLayer.buttonMain";
    static constexpr auto DESCRIPTION_TF_NAME = "textLayer.description";

    /// Replaces the previous message. The callback runs once, when the alert goes for good and is not forced to.
    /// Without its button only the next message, or `dismiss`, ends it.
    static void showMessage(const std::string& text, Callback<> onClose = {}, bool hideCloseButton = false);
    /// The message of the player's language that the key names.
    static void showText(std::string_view key);
    /// Closes the alert of the latest `showMessage`, if it is still there.
    static void dismiss();
    /// The alert of the latest `showMessage` is there.
    static bool isShowing();

    void show() override;
    void hide() override;
    void activate() override;

protected:
    void initElementNames() override;
    /// The parameters are those of `showMessage`.
    void prepare(const Value& params) override;
    void onHideComplete() override;
    /// Ends this alert, even one without its button.
    void letGo();

    std::string _mainButtonLayerName;
    std::string _mainButtonName;
    std::string _descriptionTFName;

private:
    Callback<> _onCloseFuntion;
    bool _hasCalledBack = false;
    bool _hideCloseButton = false;
};

} // namespace skyrowan
