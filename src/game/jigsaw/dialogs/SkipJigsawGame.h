#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

class ItemSkipJigsaw;

/// Asks whether to pay for the finished picture. The purchase starts once the dialog has gone.
class SkipJigsawGame : public DialogMobile {
public:
    static constexpr auto SKIP_BUTTON_NAME = "interactiveLayer.buttonSkip";
    static constexpr auto CONTINUE_BUTTON_NAME = "interactiveLayer.buttonContinue";
    static constexpr auto CLOSE_BUTTON_NAME = "interactiveLayer.buttonClose";

    bool isConfirmed() const { return _isConfirmed; }

protected:
    /// The skip item, then the skip's callback.
    void prepare(const Value& params) override;
    void activate() override;
    void deactivate() override;
    void onHideComplete() override;

private:
    void confirm();

    Ref<ItemSkipJigsaw> _skipItem;
    Callback<> _onSkip;
    bool _isConfirmed = false;
};

} // namespace skyrowan
