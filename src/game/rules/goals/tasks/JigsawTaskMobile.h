/*
 * Completes the goal when the puzzle reports that it is finished, and derives the number of loose
 * pieces from the level's grid and the bound ones.
 */
#pragma once

#include "game/rules/goals/tasks/CountingTask.h"

#include <set>

namespace skyrowan {

/// The goal of finishing the jigsaw.
class JigsawTaskMobile : public CountingTask {
public:
    void init() override;
    void disable() override;

    int getTotalPiecesCount() const;
    int getBindedPiecesCount() const { return static_cast<int>(_bindedPieces.size()); }
    int getNotBindedPiecesCount() const { return getTotalPiecesCount() - getBindedPiecesCount(); }

private:
    void onPieceBinded(Object& piece);
    void onPuzzleCompleted();

    // A set, so a piece reported twice counts once.
    std::set<ObjectId> _bindedPieces;
};

} // namespace skyrowan
