#pragma once

#include "engine/core/Value.h"

#include <map>
#include <string>
#include <vector>

namespace skyrowan {

/// Tells the dialogs whether they may offer to share, and keeps their share boxes ticked or cleared while the game
/// runs; the social controller owns the one the game asks. Post access comes only from the browser's connector; on a
/// phone it stays off.
class SocialValidator {
public:
    /// Adds the levels whose win may be shared without post access.
    void initLevelCheck(const Value& levels);
    /// Post access follows the network's answer, but only where some level may be shared at all.
    void postPermission(bool permission);
    /// The name that the browser's connector uses.
    void setPostPermission(bool permission) { postPermission(permission); }
    bool hasPostAccess() const { return _postAccess; }

    bool isShowFriendPassed() const { return _postAccess; }
    bool isShowFriendBeaten() const { return _postAccess; }
    bool isShareGetPrize() const { return _postAccess; }
    /// Sharing a bought booster is never offered.
    bool isShareBoosterBuy() const { return false; }
    /// With post access always, else only for the listed levels; the player's level plays no part.
    bool isShareLevelWin(int completeLevel, int userLevel = 0) const;

    bool checkSelectedCompleteLevel() const { return box("completeLevel"); }
    void setCheckSelectedCompleteLevel(bool on) { setBox("completeLevel", on); }
    bool checkSelectedBuyBooster() const { return _postAccess && box("buyBooster"); }
    void setCheckSelectedBuyBooster(bool on) { setBox("buyBooster", on); }
    bool checkSelectedBoosterUnlocked() const { return _postAccess && box("boosterUnlock"); }
    void setCheckSelectedBoosterUnlocked(bool on) { setBox("boosterUnlock", on); }
    bool checkSelectedGetPrize() const { return _postAccess && box("getPrize"); }
    void setCheckSelectedGetPrize(bool on) { setBox("getPrize", on); }
    bool checkSelectedDailyBonus() const { return _postAccess && box("dailyBonus"); }
    void setCheckSelectedDailyBonus(bool on) { setBox("dailyBonus", on); }

private:
    bool box(const std::string& name) const { return _windows.at(name); }
    void setBox(const std::string& name, bool on) { _windows[name] = on; }

    std::vector<int> _levelCheckAccess;
    bool _postAccess = false;
    std::map<std::string, bool> _windows = {
        {"buyBooster", false}, {"boosterUnlock", true}, {"completeLevel", true},
        {"getPrize", true},    {"dailyBonus", true},
    };
};

} // namespace skyrowan
