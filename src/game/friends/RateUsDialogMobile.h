#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <vector>

namespace skyrowan {

class ScoresPanelStar;
class ScoresStarsConfig;

/// Asks for a rating in the store, with stars that light up one after another; rating opens the store's page.
class RateUsDialogMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::RateUsDialogMobile"};

    void activate() override;
    void deactivate() override;
    void hide() override;

    const std::vector<Ref<ScoresPanelStar>>& stars() const { return _stars; }

protected:
    void prepare(const Value& params) override;

private:
    void rate();
    void decline();
    void navigateToMarket();

    Ref<ScoresStarsConfig> _starsConfig;
    std::vector<Ref<ScoresPanelStar>> _stars;
};

} // namespace skyrowan
