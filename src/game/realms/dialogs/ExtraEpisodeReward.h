#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <vector>

namespace skyrowan {

class DisplayObject;

/// Shows what a won realm pays, in fixed places of the realm's view; on collect the prizes fly to the balances.
class ExtraEpisodeReward : public DialogMobile {
public:
    static constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
    static constexpr auto BIG_PRIZE = "background.bigIconPrize";
    static constexpr auto COINS_COUNT = "interactiveLayer.countPrizeCoins";
    static constexpr auto SOFT_COUNT = "interactiveLayer.countPrizeSoft";
    static constexpr auto BOOSTER_HOLDER = "interactiveLayer.boosterHolder{0}";
    static constexpr auto BOOSTER_COUNT = "interactiveLayer.countBooster{0}.textCount";

    void construct(const std::string& realm = {}, bool isAdditionalName = true);

    void activate() override;
    void closeDialog() override;

protected:
    /// The action after collecting, and the episode's reward list.
    void prepare(const Value& params) override;
    void onHideComplete() override;

private:
    void showRewards(const Value& rewards);
    void flyPrizes();
    void closeAfterFlight();

    Callback<> _mainButtonAction;
    bool _isUserActed = false;
    std::vector<Ref<DisplayObject>> _prizeHolders;
};

} // namespace skyrowan
