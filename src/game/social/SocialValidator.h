#pragma once

#include "engine/core/Value.h"

#include <map>
#include <string>
#include <vector>

namespace skyrowan {

/// Tells the dialogs whether they may offer to share, and keeps their share boxes ticked or cleared while the game
/// runs. Post access comes only from the browser's connector; on a phone it stays off.
class SocialValidator {
public:
    /// Adds the levels whose win may be shared without post access.
    static void initLevelCheck(const Value& levels);
    /// Post access follows the network's answer, but only where some level may be shared at all.
    static void postPermission(bool permission);
    /// The name that the browser's connector uses.
    static void setPostPermission(bool permission) { postPermission(permission); }
    static bool hasPostAccess() { return _postAccess; }

    static bool isShowFriendPassed() { return _postAccess; }
    static bool isShowFriendBeaten() { return _postAccess; }
    static bool isShareGetPrize() { return _postAccess; }
    /// Sharing a bought booster is never offered.
    static bool isShareBoosterBuy() { return false; }
    /// With post access always, else only for the listed levels; the player's level plays no part.
    static bool isShareLevelWin(int completeLevel, int userLevel = 0);

    static bool checkSelectedCompleteLevel() { return box("completeLevel"); }
    static void setCheckSelectedCompleteLevel(bool on) { setBox("completeLevel", on); }
    static bool checkSelectedBuyBooster() { return _postAccess && box("buyBooster"); }
    static void setCheckSelectedBuyBooster(bool on) { setBox("buyBooster", on); }
    static bool checkSelectedBoosterUnlocked() { return _postAccess && box("boosterUnlock"); }
    static void setCheckSelectedBoosterUnlocked(bool on) { setBox("boosterUnlock", on); }
    static bool checkSelectedGetPrize() { return _postAccess && box("getPrize"); }
    static void setCheckSelectedGetPrize(bool on) { setBox("getPrize", on); }
    static bool checkSelectedDailyBonus() { return _postAccess && box("dailyBonus"); }
    static void setCheckSelectedDailyBonus(bool on) { setBox("dailyBonus", on); }

private:
    static bool box(const std::string& name) { return _windows.at(name); }
    static void setBox(const std::string& name, bool on) { _windows[name] = on; }

    static inline std::vector<int> _levelCheckAccess;
    static inline bool _postAccess = false;
    static inline std::map<std::string, bool> _windows = {
        {"buyBooster", false}, {"boosterUnlock", true}, {"completeLevel", true},
        {"getPrize", true},    {"dailyBonus", true},
    };
};

} // namespace skyrowan
