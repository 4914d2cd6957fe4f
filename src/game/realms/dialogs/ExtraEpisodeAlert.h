#pragma once

#include "game/ui/dialogs/AlertMobile.h"

namespace skyrowan {

/// Tells the player that a realm cannot be played yet, in the realm's own look.
class ExtraEpisodeAlert : public AlertMobile {
public:
    static constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
    static constexpr auto MESSAGE = "subtitle";

    /// Shows at once; the callback runs once when the player closes it.
    static void showMessage(const std::string& message, const std::string& realm, Callback<> onClose = {},
                            bool hideCloseButton = false);
    /// Lets the last alert go, even one without a close button.
    static void hide(bool);

    /// Takes a realm key, for the realm's view.
    void construct(const std::string& realm = {}, bool isAdditionalName = true);

    void activate() override;

protected:
    void initElementNames() override;
    std::string viewConfigName() const override;

private:
    static inline Weak<ExtraEpisodeAlert> _shown;

    mutable bool _hasCheckedName = false;
};

/// Tells the player that a realm's time is up; closing it returns to the main map.
class ExtraEpisodeTimeUp : public ExtraEpisodeAlert {
public:
    static void showMessage(const std::string& message, const std::string& realm, Callback<> onClose = {},
                            bool hideCloseButton = false);

private:
    static inline Weak<ExtraEpisodeTimeUp> _shown;
};

} // namespace skyrowan
