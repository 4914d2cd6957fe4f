#pragma once

namespace skyrowan {

/// What the player may share.
// TODO(social): everything.
class SocialValidator {
public:
    static bool isShareLevelWin(int /*levelId*/, int /*playerLevel*/ = 0) { return false; }
    static bool checkSelectedCompleteLevel() { return true; }
    static void setCheckSelectedCompleteLevel(bool) {}
    static bool checkSelectedDailyBonus() { return false; }
    static bool isShareGetPrize() { return false; }
    static bool checkSelectedGetPrize() { return false; }
    static void setCheckSelectedGetPrize(bool) {}
    /// Sharing a bought booster is offered at all.
    static bool isShareBoosterBuy() { return false; }
    /// The player's last choice to share a bought booster, off at first.
    static bool checkSelectedBuyBooster() { return false; }
    static void setCheckSelectedBuyBooster(bool) {}
    /// Post access is granted and an unlocked booster is to be shared.
    static bool checkSelectedBoosterUnlocked() { return false; }
    /// What the social network says of the player's permission to post.
    static void setPostPermission(bool) {}
};

} // namespace skyrowan
