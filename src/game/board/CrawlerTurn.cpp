/*
 * Runs the crawlers' turn: `take` starts the steps in order, `stepped` and `acted` record what
 * they did, and `check` answers the queue when no listed crawler is still stepping. The spent-move
 * flag lives in the game's context rather than the level's, so it outlasts a level.
 */
#include "game/board/CrawlerTurn.h"

#include "game/board/Chip.h"
#include "game/board/TurnState.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/QueueEvent.h"

namespace skyrowan {

CrawlerTurn& CrawlerTurn::ofLevel() {
    return context().level().one<CrawlerTurn>();
}

CrawlerTurn::MoveSpent& CrawlerTurn::moveSpent() {
    return context().one<MoveSpent>();
}

bool CrawlerTurn::acts(bool fromTutorial) {
    if (fromTutorial) {
        return true;
    }
    const LevelSession& level = context().level();
    return TurnState::ofLevel().activeBallsCount() == 0 && !level.endGameInitialized && level.initialized &&
           moveSpent().isSpent && !level.bombBlowing;
}

void CrawlerTurn::take(bool fromTutorial, Hands& crawlers) {
    _fromTutorial = fromTutorial;
    // A turn passed over here leaves the spent move in place, so a later turn can still act on it.
    if (!acts(fromTutorial)) {
        context().bus().dispatch(QueueEvent::DEFAULT_COMLETE);
        return;
    }
    // Holds back `check` while the loop runs; a step that finished within its own call would
    // otherwise answer before the later crawlers had begun.
    _isStarting = true;
    _hasActed = false;
    for (std::size_t crawler = 0; crawler < crawlers.count(); ++crawler) {
        const Chip& record = crawlers.record(crawler);
        if (record.isMoved) {
            crawlers.unmark(crawler);
        } else if (!record.blowed && !record.removed) {
            crawlers.step(crawler);
        }
    }
    _isStarting = false;
    moveSpent().isSpent = false;
    Spawns::moveSpent(supply);
    // A turn whose crawlers all stood still, or were gone, must still be answered.
    if (!_hasActed && !_ready) {
        context().bus().dispatch(QueueEvent::DEFAULT_COMLETE);
        return;
    }
    // Covers steps that were already over inside the loop, whose own checks were held back.
    check(crawlers);
}

void CrawlerTurn::stepped() noexcept {
    _ready = true;
    _hasActed = true;
}

void CrawlerTurn::check(const Hands& crawlers) {
    if (_isStarting || !_ready) {
        return;
    }
    for (std::size_t crawler = 0; crawler < crawlers.count(); ++crawler) {
        if (isStepping(crawlers.record(crawler))) {
            return;
        }
    }
    // Lowered before answering, so a further check, even one set off by the answer itself, does
    // not answer twice.
    _ready = false;
    answer();
}

void CrawlerTurn::clear() noexcept {
    _ready = false;
    _isStarting = false;
}

// A removed crawler may still be listed and marked moving; counting it would keep the turn
// waiting.
bool CrawlerTurn::isStepping(const Chip& crawler) {
    return crawler.isMoved && !crawler.removed;
}

void CrawlerTurn::answer() {
    if (_fromTutorial) {
        TurnState::ofLevel().setState(GameStates::IDLE);
        context().bus().dispatch(GameEvents::BALL_REMOVED);
    } else {
        context().bus().dispatch(QueueEvent::ACTION_COMPLETE);
    }
}

} // namespace skyrowan
