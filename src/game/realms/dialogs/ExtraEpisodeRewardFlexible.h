#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <vector>

namespace skyrowan {

class DisplayObject;
class DisplayObjectContainer;
class ItemData;

/// Shows what a realm or a level pays in slots built from the templates that its view names.
class ExtraEpisodeRewardFlexible : public DialogMobile {
public:
    static constexpr int DEFAULT_MAX_SLOTS = 5;

    void construct(const std::string& realm = {}, bool isAdditionalName = true);

    void activate() override;
    void closeDialog() override;

protected:
    std::string viewConfigName() const override;
    /// The action after collecting, and the rewards in any form that the reward lists take.
    void prepare(const Value& params) override;
    void onHideComplete() override;

    void onMainButtonTouch() { closeDialog(); }
    void animateRewardsGet(Callback<> onComplete);
    virtual void onRewardsGetAnimationComplete();
    Value getConfigValue(std::string_view key, const Value& fallback) const;
    std::string configText(std::string_view key, std::string_view fallback) const;
    DisplayObject* getChildByName(std::string_view path, DisplayObject* container = nullptr) const;
    void initConfig();
    void initRewardSlots();
    void updateRewardSlots();
    void setRewardViewPosition(DisplayObject* copy, const DisplayObject* slot, std::string_view templateName);
    /// Gives the copy, and each of its children that the template's children name, the template's tweens.
    void initNewElementTweens(DisplayObject* copy, std::string_view templateName);
    void setRewardCount(DisplayObject* copy, const ItemData& reward);
    void setRewardIcon(DisplayObject* copy, const ItemData& reward);
    std::string getRewardIconTextureName(const ItemData& reward) const;
    static std::vector<Ref<ItemData>> prepareRewards(const Value& rewards);

    Callback<> _mainButtonAction;
    std::vector<Ref<ItemData>> _rewards;
    Value _config;
    bool _isUserActed = false;

private:
    mutable bool _hasCheckedName = false;
};

/// The reward of a won level of an episode; it credits its coins and soft currency to the shown balances on collect.
class LevelRewardFlexible : public ExtraEpisodeRewardFlexible {
protected:
    void onRewardsGetAnimationComplete() override;
    /// A dialog that the manager takes away while its collected prizes still fly credits them as it goes.
    void onHideComplete() override;

private:
    /// Shows the collected coins and soft currency arriving, once.
    void creditRewards();

    bool _isCredited = false;
};

} // namespace skyrowan
