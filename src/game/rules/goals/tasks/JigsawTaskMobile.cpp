#include "game/rules/goals/tasks/JigsawTaskMobile.h"

#include "game/board/ScoresManager.h"
#include "game/records/jigsaw/JPLevelSettings.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <limits>

namespace skyrowan {

void JigsawTaskMobile::init() {
    listen(GameEvents::JIGSAW_PUZZLE_COMPLETED, callback(this, &JigsawTaskMobile::onPuzzleCompleted));
    listen(GameEvents::JIGSAW_PIECE_BINDED, callback(this, &JigsawTaskMobile::onPieceBinded));
}

void JigsawTaskMobile::disable() {
    _bindedPieces.clear();
    CountingTask::disable();
}

int JigsawTaskMobile::getTotalPiecesCount() const {
    const LevelInfo* level = context().flags().currentLevel;
    const JPLevelSettings* settings = level ? level->jigsawLevelSettings().get() : nullptr;
    return settings ? settings->columns * settings->rows : 0;
}

void JigsawTaskMobile::onPieceBinded(Object& piece) {
    _bindedPieces.insert(piece.objectId());
}

void JigsawTaskMobile::onPuzzleCompleted() {
    _isComplete = true;
    const LevelInfo* level = context().flags().currentLevel;
    const bool hasScores = level && !level->scores().empty();
    // Stars count the thresholds below the score, so the score goes one past the last: a finished picture earns all
    // three stars, where the last threshold itself would give two.
    ScoresManager::setCurrent(hasScores ? level->scores().back() + 1 : std::numeric_limits<int>::max());
    completeTask();
}

} // namespace skyrowan
