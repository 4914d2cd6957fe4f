#pragma once

namespace skyrowan {

/// Shows the goals at the start of a level, and lets play begin when they have gone.
class GoalsBanner {
public:
    /// Waits for a comic that is on the screen to ask again, unless forced.
    static void showTaskAnimation(bool force = false);

    // For the flows of a level.
    static void onTaskAnimationEnd();
    static void cancelBanner();
};

} // namespace skyrowan
