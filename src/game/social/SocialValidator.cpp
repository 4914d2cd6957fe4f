/*
 * Keeps the list of shareable levels and decides from it and the permission whether a win may be
 * shared.
 */
#include "game/social/SocialValidator.h"

#include <algorithm>

namespace skyrowan {

void SocialValidator::initLevelCheck(const Value& levels) {
    for (const Value& level : levels.items()) {
        _levelCheckAccess.push_back(level.toInt());
    }
}

void SocialValidator::postPermission(bool permission) {
    // Evaluated once per call; levels listed afterwards don't switch access on.
    _postAccess = permission && !_levelCheckAccess.empty();
}

bool SocialValidator::isShareLevelWin(int completeLevel, int) const {
    return _postAccess || std::ranges::count(_levelCheckAccess, completeLevel) > 0;
}

} // namespace skyrowan
