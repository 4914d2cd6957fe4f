#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <vector>

namespace skyrowan {

class DialogStar;

/// A won bonus level: the stars reached light one after another and the coins won pop in. However it closes, its
/// prize action runs once it has hidden.
class BonusLevelComplete : public DialogMobile {
public:
    static constexpr auto COMPLETE_SOUND = "sound_popup_complete_bonus_level_2";
    static constexpr int MAX_STARS = 3;
    static constexpr double DEFAULT_STAR_DELAY = 0.6;
    static constexpr double COUNT_DELAY = 0.6;
    static constexpr double COUNT_POP_SECONDS = 0.7;

    void activate() override;

protected:
    /// The coins won, the stars reached and the prize action.
    void prepare(const Value& params) override;
    void setSounds() override;
    void onHideComplete() override;

private:
    void setUpStars();
    void popCount();
    void playCoins();

    double _coins = 0;
    int _stars = 0;
    Callback<> _onPrize;
    std::vector<Ref<DialogStar>> _starViews;
    double _starDelay = DEFAULT_STAR_DELAY;
    Scope _show;
};

} // namespace skyrowan
