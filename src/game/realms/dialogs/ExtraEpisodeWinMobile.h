#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Announces a won realm. Its action carries the realm's completion on, so it runs once however the dialog goes: when
/// the player closes it, when the dialog manager drops it for good, or when it has no view to show.
class ExtraEpisodeWinMobile : public DialogMobile {
public:
    static constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";

    void construct(const std::string& realm = {}, bool isAdditionalName = true);

    void activate() override;
    void closeDialog() override;

protected:
    void prepare(const Value& params) override;
    void setSounds() override;
    void onHideComplete() override;

private:
    void runAction();

    Callback<> _mainButtonAction;
    bool _isUserActed = false;
};

} // namespace skyrowan
