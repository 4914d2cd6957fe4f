#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace skyrowan {

class DialogMobile;

/// Shows the goals at the start of a level, and lets play begin when they have gone.
class GoalsBanner {
public:
    /// Waits for a comic that is on the screen to ask again, unless forced.
    static void showTaskAnimation(bool force = false);

    // For the flows of a level.
    static void onTaskAnimationEnd();
    static void cancelBanner();

    /// The banner's dialogs, which the level's dialogs and the bonus level's make. Start-up fills them in; while they
    /// are empty no banner shows, and play begins when the banner's time is up.
    enum class Kind { Goals, Boss, Helper, Jigsaw };
    static inline Ref<DialogMobile> (*makeBanner)(Kind kind, const std::string& viewName,
                                                  bool isAdditionalName) = nullptr;
    /// The banner that the dialog manager holds, the bonus level's in a bonus level; none for none.
    static inline DialogMobile* (*heldBanner)(bool isBonusLevel) = nullptr;
    static inline bool (*isBanner)(DialogMobile* dialog) = nullptr;
};

} // namespace skyrowan
