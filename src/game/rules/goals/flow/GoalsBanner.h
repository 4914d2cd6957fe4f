#pragma once

#include "engine/core/Ref.h"
#include "game/session/Service.h"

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

    enum class Kind { Goals, Boss, Helper, Jigsaw };
};

/// The banner's dialogs, which the level's dialogs and the bonus level's make. The launched game answers it in its
/// context; in one not given its answer, no banner shows, and play begins when the banner's time is up.
class GoalsBannerDialogs : public Service {
public:
    virtual Ref<DialogMobile> makeBanner(GoalsBanner::Kind /*kind*/, const std::string& /*viewName*/,
                                         bool /*isAdditionalName*/) {
        return nullptr;
    }
    /// The banner that the dialog manager holds, the bonus level's in a bonus level; none for none.
    virtual DialogMobile* heldBanner(bool /*isBonusLevel*/) { return nullptr; }
    virtual bool isBanner(DialogMobile* /*dialog*/) { return false; }
};

} // namespace skyrowan
