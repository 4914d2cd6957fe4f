#pragma once

#include "foundation/records/Record.h"

#include <optional>
#include <string>

namespace skyrowan {

/// The animation of one episode's gate.
class LockerAnimationConfig : public Record<LockerAnimationConfig> {
public:
    static void describe(Members<LockerAnimationConfig>& members) {
        members.field("x", &LockerAnimationConfig::x);
        members.field("y", &LockerAnimationConfig::y);
        members.field("closedAnimationName", &LockerAnimationConfig::closedAnimationName);
        members.field("closedSkin", &LockerAnimationConfig::closedSkin);
        members.field("openedAnimationName", &LockerAnimationConfig::openedAnimationName);
        members.field("openedSkin", &LockerAnimationConfig::openedSkin);
        members.field("unlockAnimationName", &LockerAnimationConfig::unlockAnimationName);
        members.field("bindAvatarToBone", &LockerAnimationConfig::bindAvatarToBone);
    }

    /// In shares of the gate view's size.
    double x = 0;
    double y = 0;
    std::string closedAnimationName;
    std::string closedSkin;
    std::string openedAnimationName;
    std::string openedSkin;
    std::string unlockAnimationName;
    /// The slots follow the bones of this name plus 1, 2 and 3. Without it they vanish when the gate opens.
    std::optional<std::string> bindAvatarToBone;
};

} // namespace skyrowan
