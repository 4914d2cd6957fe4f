#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Explains where soft currency is earned, and takes the player there once it has gone.
class InfoSoftCurrencyDialogMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::InfoSoftCurrencyDialogMobile"};

    /// A realm's key as the name chooses the view of its alias.
    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);
    void activate() override;

protected:
    void prepare(const Value& params) override;
    void onHideComplete() override;

private:
    void showEpisodeIcon();
    void accept();
    void onEpisodeOver();

    bool _isUserActed = false;
};

} // namespace skyrowan
