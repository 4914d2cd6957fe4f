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
};

} // namespace skyrowan
