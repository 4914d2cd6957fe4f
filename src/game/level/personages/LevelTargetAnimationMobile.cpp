/*
 * Shows the stars won as states of a bone animation. init starts the plain idle, the skin follows
 * once the view is ready, and starCollected then moves to the numbered state and idle. The skin
 * comes from the current level's episode, apart from the variant that setEpisodeId stores.
 */
#include "game/level/personages/LevelTargetAnimationMobile.h"

#include "game/animation/bones/IBoneAnimation.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"

#include <algorithm>
#include <iterator>

namespace skyrowan {

void LevelTargetAnimationMobile::construct() {
    BaseGamePersonage::construct();
    // At least 1, because setEpisodeId divides by it.
    _variantsCount = std::max(1, _config["variantsCount"].valueOr(1).toInt());
    _skinsCountInOneAtlas = _config["skinsCountInOneAtlas"].valueOr(1).toInt();
    _attachmentName = _config["attachmentName"].toString();
    _skinName = _config["skinName"].toString();
    _slotName = _config["slotName"].toString();
}

std::string LevelTargetAnimationMobile::episodeSkin() {
    const int episode = context().flags().currentLevel ? context().flags().currentLevel->episode() : 0;
    const int count = static_cast<int>(std::size(SKINS));
    // The remainder of a negative number is negative in C++, hence the second step: -1 gives 3,
    // "red", and 5 gives 1, "blue". Without a current level the episode is 0, "green".
    return SKINS[((episode % count) + count) % count];
}

void LevelTargetAnimationMobile::init(Callback<IBoneAnimation*> onComplete) {
    createView();
    _view->setTouchable(false);
    _view->setCurrentAnimationName(IDLE);
    BaseGamePersonage::init(std::move(onComplete));
}

void LevelTargetAnimationMobile::viewInitCompleteHandler(IBoneAnimation* animation) {
    animation->setSkin(episodeSkin());
    BaseGamePersonage::viewInitCompleteHandler(animation);
}

void LevelTargetAnimationMobile::starCollected(int starsCount, Callback<> animationCompleteHandler) {
    // The count is stored even when nothing plays; the handler is not called then.
    _starsCount = starsCount;
    if (!_view || starsCount <= 0) {
        return;
    }
    const std::string count = std::to_string(starsCount);
    // Two stars make "idle2" current and play "state2" once.
    _view->setCurrentAnimationName(IDLE + count);
    _view->playOnce(STATE + count, callback(this, [this, handler = std::move(animationCompleteHandler)] {
                        // The view may be gone by the time the state ends.
                        if (_view) {
                            _view->setSkin(episodeSkin());
                        }
                        handler();
                    }));
}

void LevelTargetAnimationMobile::setViewToSetupPose() {
    if (_view) {
        _view->playAnimation(_view->currentAnimationName());
    }
}

void LevelTargetAnimationMobile::setEpisodeId(int episode) {
    if (episode < 1) {
        _variant = 1;
    } else {
        // With 3 variants, 3 stays 3, 4 gives 2 and 6 gives 1.
        _variant = episode > _variantsCount ? episode % _variantsCount + 1 : episode;
    }
}

} // namespace skyrowan
