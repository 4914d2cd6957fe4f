#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

class UIElement;

/// Celebrates the end of an episode, its one parameter, with a snapshot of the map.
class EpisodeFinishedMobile : public DialogMobile {
public:
    static constexpr auto CLOSE_BUTTON_NAME = "interactiveLayer.buttonClose";
    static constexpr auto SHARE_BUTTON_NAME = "interactiveLayer.buttonMain";
    static constexpr auto HOLDER_NAME = "background.mapPlaceholder";
    static constexpr auto DESCRIPTION_TF_NAME = "background.episodeNameTF";
    static constexpr auto EPISODE_NAME_LOC_PREFIX = "episode_name_";

    /// Called once, however the dialog goes.
    void setOnHideCompleteCallback(Callback<> onGone) { _onHideCompleteCallback = std::move(onGone); }

    void activate() override;

protected:
    void prepare(const Value& params) override;
    void onHideComplete() override;

private:
    void showSnapshot(int levelId);
    void applyAnimations();
    void onShareTap();
    void share();

    int _episodeId = 1;
    Callback<> _onHideCompleteCallback;
};

/// Says that the game is complete.
class CompleteGameMobile : public DialogMobile {
public:
    static constexpr auto CLOSE_BUTTON_NAME = "interactiveLayer.buttonClose";

    void activate() override;
};

} // namespace skyrowan
