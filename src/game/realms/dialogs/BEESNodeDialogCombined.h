#pragma once

#include "foundation/records/Record.h"
#include "game/level/dialogs/NodeDialogCombined.h"

#include <string>
#include <vector>

namespace skyrowan {

class LevelData;

/// The chests of a background episode's node dialog, as its view configuration lists them under "config".
class RewardAnimationsConfig : public Record<RewardAnimationsConfig> {
public:
    static void describe(Members<RewardAnimationsConfig>& members) {
        members.field("animationClosed", &RewardAnimationsConfig::animationClosed);
        members.field("animationOpen", &RewardAnimationsConfig::animationOpen);
        members.field("animationReward", &RewardAnimationsConfig::animationReward);
        members.field("animationElements", &RewardAnimationsConfig::animationElements);
        members.field("rewardLevels", &RewardAnimationsConfig::rewardLevels);
    }

    /// Of a chest not yet reached.
    std::string animationClosed;
    /// Of an opened chest.
    std::string animationOpen;
    /// Played once as a chest opens with its reward.
    std::string animationReward;
    /// The dotted names of the chests in the view, one per chest.
    std::vector<std::string> animationElements;
    /// For each chest, in the same order, the number of won levels of the node at which it opens.
    std::vector<int> rewardLevels;
};

/// The node dialog of a background episode: its bar spans the episode, and chests along it open with the won levels.
///
/// After a win that pays the episode's level reward it opens the reached chest, shows the reward, and returns as the
/// start dialog of the next level. It keeps to the realm it was made for, and to the levels as they stood after the
/// win, so that the episode's end does not empty its bar.
class BEESNodeDialogCombined : public NodeDialogCombined {
public:
    static constexpr auto CONFIG_NAME = "config";

    /// A valid realm key with `isAdditionalName` is the dialog's realm; anything else leaves it to the parameters.
    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);

    const std::string& realmKey() const { return _realmKey; }
    bool hasLevelReward() const { return _hasLevelReward; }
    bool isLevelRewardAccepted() const { return _levelRewardAccepted; }
    const std::vector<Ref<LevelData>>& storedLevels() const { return _levelsData; }

    void onPlayButtonTouch() override;

    /// The chests' record of the view; none without a view or a record.
    virtual Ref<RewardAnimationsConfig> getConfig() const;
    /// The chest that the won levels have reached, by an even share when no reward levels are given. It sorts the
    /// record's reward levels.
    virtual int getCurrentAnimationIndex(RewardAnimationsConfig& config) const;

protected:
    void prepareParams(const Value& params) override;
    void initNodeLevelsData() override;
    void updateIcon() override;
    void startGame() override;
    std::string realm() const override;
    void onNextButtonTouch() override;
    void onShareButtonTouch() override;
    void onCompleteUpdateProgress() override;
    void animateView() override;

    virtual void checkLevelReward();
    /// Plays the reward of the chest that the won levels have just reached, then calls back; at once without one.
    virtual void playRewardAnimation(Callback<> onComplete);
    virtual void showRewardDialog();
    virtual void onLevelRewardAccept();
    virtual void updateRewardAnimations();

private:
    int completedLevels() const;
    int nodeLevelsCount() const;

    std::string _realmKey;
    bool _hasLevelReward = false;
    bool _levelRewardAccepted = false;
    /// The realm's levels as they stood when the dialog was made after a win; empty otherwise.
    std::vector<Ref<LevelData>> _levelsData;
};

} // namespace skyrowan
