#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Scope.h"

namespace skyrowan {

class GameStateView;
class ILevelWinInGameAnimation;
class LayoutBlock;
class WinLevelSubstrate;

/// What the level screen shows from a win until it restarts or goes: the substrate and, in its time, the message.
class WinPresentation : public Object {
public:
    /// The substrate goes into the block, if there is one.
    void construct(GameStateView* screen, LayoutBlock* block);
    /// Calls back when the message is over.
    void start(Callback<> onComplete);
    void dispose();

    void onStarCollected(int starsCount);
    void onMovesChange(int moves);
    void updateOrientation(bool isLandscape);
    void removeStars();

private:
    bool isMessageDue() const;
    void showMessage();

    Weak<GameStateView> _screen;
    Weak<LayoutBlock> _block;
    Ref<WinLevelSubstrate> _substrate;
    Ref<ILevelWinInGameAnimation> _message;
    /// Held only while the message waits for the moves to be spent.
    Callback<> _onComplete;
    Scope _scope;
};

} // namespace skyrowan
