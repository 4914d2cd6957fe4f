#pragma once

#include <string>

namespace skyrowan {

/// What a win on the main map may bring besides its result dialog; each check queues its dialog only when it is due.
class AfterWinChecks {
public:
    AfterWinChecks() = delete;

    static void askAboutCommunityLike();
    static void checkNewRecord();
    static void checkPushPermission();
    static void checkTimeBonus();
    static void checkLikeUs(const std::string& realm);
    static void checkLikeUsExternal();

    static void checkAchievements();
    static void checkBoosterUnlocked();
    static void checkSocialConnect();
};

} // namespace skyrowan
