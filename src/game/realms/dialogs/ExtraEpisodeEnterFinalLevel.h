#pragma once

#include "game/realms/dialogs/RealmCountdown.h"
#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

class AbstractEpisodeManager;

/// Stands before a realm's final level, with the realm's countdown; only the debug console opens it.
class ExtraEpisodeEnterFinalLevel : public DialogMobile {
public:
    static constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
    static constexpr auto TIMER = "interactiveLayer.fieldTimer.timer";

    void construct(const std::string& realm = {}, bool isAdditionalName = true);

    void activate() override;
    void deactivate() override;

protected:
    /// The action and the realm.
    void prepare(const Value& params) override;

private:
    void onMainButton();

    Ref<RealmCountdown> _countdown = make<RealmCountdown>();
    Callback<> _mainButtonAction;
    std::string _targetRealm;
    Weak<AbstractEpisodeManager> _manager;
};

} // namespace skyrowan
