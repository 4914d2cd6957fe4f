#pragma once

#include "game/realms/dialogs/RealmCountdown.h"
#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

class AbstractEpisodeManager;

/// Invites the player into a realm, with the realm's countdown; its main button leads in once it has hidden.
class ExtraEpisodeInvite : public DialogMobile {
public:
    static constexpr auto VIEW_NAME = "ExtraEpisodeInvite";
    static constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
    static constexpr auto TIMER_GROUP = "interactiveLayer.fieldTimer";
    static constexpr auto TIMER = "interactiveLayer.fieldTimer.timer";
    static constexpr auto TIMER_LABEL = "interactiveLayer.fieldTimer.label";

    /// Takes a realm key; every invite shares the view named after this class and the realm's alias.
    void construct(const std::string& realm = {}, bool isAdditionalName = true);

    void activate() override;
    void deactivate() override;

protected:
    /// The action, the realm, and whether the close button is hidden.
    void prepare(const Value& params) override;
    void onHideComplete() override;

private:
    bool isUnstartedRealm() const;
    bool showsCountdown() const;
    void labelCountdown() const;
    void onMainButton();
    /// Closes at the countdown's end, not at the end of a loop.
    void onComplete(bool isLoop);

    Callback<> _mainButtonAction;
    std::string _targetRealm;
    bool _isUserActed = false;
    Weak<AbstractEpisodeManager> _manager;
    Ref<RealmCountdown> _countdown = make<RealmCountdown>();
};

/// The invite into an extra-server, additional-server or single-timer realm.
class ExtraServerEpisodeInvite : public ExtraEpisodeInvite {};

/// The invite into a story realm.
class StoryEpisodeInvite : public ExtraEpisodeInvite {};

} // namespace skyrowan
