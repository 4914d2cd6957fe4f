#pragma once

#include "engine/core/Scope.h"

#include <vector>

namespace skyrowan {

class IBoneAnimation;
class StatePanels;
struct StatePanelsAnimationConfig;

/// Plays the animations by which a screen's panels call for attention, one after another and round again.
class StatePanelsAnimationsController : public Object {
public:
    void construct(std::vector<Ref<StatePanelsAnimationConfig>> entries);
    /// Looks the animations up anew, in the active panels, and starts from the first.
    void update(const StatePanels& panels);
    void destroy();

private:
    struct Turn {
        Ref<StatePanelsAnimationConfig> entry;
        Ref<IBoneAnimation> animation;
    };

    void playNext();

    std::vector<Ref<StatePanelsAnimationConfig>> _entries;
    std::vector<Turn> _turns;
    std::size_t _next = 0;
    Scope _pending;
};

} // namespace skyrowan
