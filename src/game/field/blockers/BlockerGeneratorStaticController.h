#pragma once

#include "engine/core/EventDispatcher.h"

#include <vector>

namespace skyrowan {

class GameChip;
class IBlockerGeneratorStatic;

/// Takes over the generators' step of the post-move queue once the first generator is built: it starts every
/// charged one, and answers the queue when the last of their pictures has arrived.
class BlockerGeneratorStaticController : public Object {
public:
    void construct(EventDispatcher& eventTarget);
    /// Stops listening to all four events, and forgets the generators.
    void destroy();

    std::size_t generatorCount() const { return _generatorStaticList.size(); }

private:
    void onAddElement(GameChip* generator);
    void onQueueStep();
    void onAddAnimatedCount();
    void onRemoveAnimatedCount();

    Weak<EventDispatcher> _eventTarget;
    std::vector<Weak<GameChip>> _generatorStaticList;
    int _animatedCount = 0;
};

} // namespace skyrowan
