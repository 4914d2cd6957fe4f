/*
 * Shows a price and runs or freezes the coin beside it. The coin may still be loading when it is
 * told to stop, so stopAnimation() then waits for its init event and onIconReady() finishes the
 * job. Display parts that the view lacks are skipped.
 */
#include "game/level/hud/helpers/GameHelpersPriceView.h"

#include "engine/core/Error.h"
#include "engine/display/text/TextField.h"
#include "game/animation/bones/TweenAnimation.h"
#include "game/ui/views/DialogView.h"

#include <cmath>

namespace skyrowan {

void GameHelpersPriceView::construct(DialogView* view, const std::string& path) {
    Object::construct();
    if (!view) {
        throw Error("GameHelpersPriceView| view is null");
    }
    _container = view->getDisplayByName(path);
    _text = view->getTextFieldByName(path + ".countPriceTF");
    const auto icon = view->getAnimationByName(path + ".softCurrencyIngame");
    // Another kind of animation is dropped, and the price then works without a coin.
    _icon = as<TweenAnimation>(icon.get()) ? icon : nullptr;
}

void GameHelpersPriceView::setPrice(double price) {
    if (_text) {
        // Rounded to a whole number, halves away from zero: 99.5 shows as 100.
        _text->setText(std::to_string(static_cast<long long>(std::round(price))));
    }
}

void GameHelpersPriceView::startAnimation() {
    if (_icon) {
        _icon->playAnimation(_icon->currentAnimationName());
    }
}

void GameHelpersPriceView::stopAnimation() {
    if (!_icon) {
        return;
    }
    if (_icon->isReady()) {
        _icon->gotoAndStop();
        return;
    }
    // Repeated stops before the coin is ready leave a single listener.
    _waitingForIcon.cancel();
    _waitingForIcon.listen(*_icon, IBoneAnimation::EVENT_INIT_COMPLETE,
                           callback(this, &GameHelpersPriceView::onIconReady));
}

void GameHelpersPriceView::onIconReady() {
    _waitingForIcon.cancel();
    _icon->gotoAndStop();
}

bool GameHelpersPriceView::visible() const {
    return _container && _container->visible();
}

void GameHelpersPriceView::setVisible(bool visible) {
    if (_container) {
        _container->setVisible(visible);
    }
    if (!visible) {
        stopAnimation();
    }
}

} // namespace skyrowan
