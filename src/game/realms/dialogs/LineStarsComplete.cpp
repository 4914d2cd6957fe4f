/*
 * Pairs a view built from the popups config with a scores controller that fills the bar and lights
 * the stars. Setters go through the controller, while fitInto works on the view alone. After
 * dispose both are null, and the methods then do nothing.
 */
#include "game/realms/dialogs/LineStarsComplete.h"

#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "foundation/config/Config.h"
#include "game/level/hud/ScoresPanelControllerBL.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

void LineStarsComplete::construct(bool isLandscape) {
    Object::construct();
    const std::string entry = DialogView::getCorrectConfigName(VIEW_NAME, isLandscape);
    _view = make<DialogView>(Config::getPopupsConfig(entry), DialogView::getConfigNameBase(entry));
    _controller = make<ScoresPanelControllerBL>();
    _controller->setUpdateStarsByScores(true);
    _controller->setView(_view);
    _controller->initViewElements();
}

void LineStarsComplete::dispose() {
    removeTween();
    if (const auto controller = std::exchange(_controller, nullptr)) {
        controller->destroy();
    }
    if (const auto view = std::exchange(_view, nullptr)) {
        view->removeFromParent(true);
    }
}

void LineStarsComplete::activate() {
    if (_controller) {
        _controller->activate();
    }
}

void LineStarsComplete::setPlayerScore(double score, bool animated) {
    // A tween still running would keep writing scoresCount over the value set here.
    removeTween();
    if (!_controller) {
        return;
    }
    const double value = std::isnan(score) ? 0 : score;
    if (animated) {
        _scoreTween = Clock::main().tween(_controller, SCORE_TWEEN_SECONDS).animate("scoresCount", value).id();
    } else {
        _controller->setScoresCount(toInt32(value));
    }
}

void LineStarsComplete::setTargets(const std::vector<int>& scores) {
    if (_controller) {
        _controller->setStarsScores(scores);
        _controller->setStarScoreTFVisible(true);
    }
}

void LineStarsComplete::fitInto(DisplayObjectContainer* holder) {
    if (!holder || !_view || _view->height() <= 0) {
        return;
    }
    const Rectangle bounds = holder->getBounds(holder);
    // The smaller ratio fits both sides: a 600x100 view in a 300x100 holder gives min(0.5, 1) =
    // 0.5. It multiplies the present scale, because the measured size already includes that scale.
    const double scale = std::min(bounds.width / _view->width(), bounds.height / _view->height());
    _view->setScale(_view->scaleX() * scale);
    // Measured again after scaling, the view is now 300x50, so it sits 25 below the top of the
    // bounds.
    _view->moveTo(bounds.x + (bounds.width - _view->width()) / 2, bounds.y + (bounds.height - _view->height()) / 2);
    // On a repeated call the first child may be the view itself, which must stay visible.
    if (holder->numChildren() > 0 && holder->getChildAt(0) != _view.get()) {
        holder->getChildAt(0)->setVisible(false);
    }
    holder->addChild(_view);
}

void LineStarsComplete::removeTween() {
    Clock::main().removeById(std::exchange(_scoreTween, -1));
}

} // namespace skyrowan
