/*
 * Drives the bonus level's score panel: it finds its own elements in the view, counts the score as
 * text and slides the bar in behind a fixed window. The base class's element names are constants
 * and its binders are private, so binding is done afresh here with this class's names.
 * initViewElements binds text, bar and stars, then passes the remembered counts through the
 * setters. Each new fill reaches updateProgressSpriteMask, which moves the bar and its light strip
 * together.
 */
#include "game/level/hud/ScoresPanelControllerBL.h"

#include "engine/display/Quad.h"
#include "engine/display/text/TextField.h"
#include "foundation/config/Config.h"
#include "foundation/utils/StringUtils.h"
#include "game/level/hud/score/ScoresPanelStar.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/builder/DialogUIBuilder.h"
#include "game/ui/widgets/TwinTextController.h"

namespace skyrowan {

namespace {

/// The strip's mask starts one unit wide.
constexpr double STRIP_START_WIDTH = 1;
/// Below this share of the strip's height the fill shows no strip.
constexpr double STRIP_THRESHOLD = 0.1;

Ref<Quad> rectangle(double x, double y, double width, double height) {
    const auto mask = make<Quad>(1, height);
    mask->moveTo(x, y);
    mask->setWidth(width);
    return mask;
}

} // namespace

// The pattern must contain the placeholder, as replace throws when find returns npos. Index 1 with
// STAR_NAME gives "starRecordContainer1.levelViewStar".
std::string ScoresPanelControllerBL::starElement(const char* pattern, int index) {
    std::string name = pattern;
    const std::string_view placeholder = ITER_PLACEHOLDER_0;
    name.replace(name.find(placeholder), placeholder.size(), std::to_string(index));
    return name;
}

// Hides the base method without overriding it, so the static type of the caller's pointer decides
// which element names are used.
Ref<DisplayObject> ScoresPanelControllerBL::getStarViewClone(int index) const {
    return _view ? DialogUIBuilder::createElementByName(_view, starElement(STAR_NAME, index)) : nullptr;
}

void ScoresPanelControllerBL::setViewName(const std::string& name) {
    const std::string own = name + "BL";
    ScoresPanelController::setViewName(!name.empty() && !DialogView::configOf(own).isNull() ? own : name);
}

// bindBar leaves the bar hidden, so this is where it comes into sight, after the score has been
// applied again.
void ScoresPanelControllerBL::activate() {
    ScoresPanelController::activate();
    setScoresCount(_currentScores);
    if (_progressSprite) {
        _progressSprite->setVisible(true);
    }
}

void ScoresPanelControllerBL::destroy() {
    _progressSpriteDecoration = nullptr;
    ScoresPanelController::destroy();
}

void ScoresPanelControllerBL::initViewElements() {
    if (!_view) {
        return;
    }
    // Binding appends to _stars, so the old elements must go first or a second call would add the
    // stars twice.
    releaseElements();
    if (const auto field = _view->getTextFieldByName(SCORE_TF_NAME)) {
        field->setText("0");
        _scoresTFController = make<TwinTextController>(
            field, config().tweenScoresTFScale, config().tweenScoresTFDuration, config().tweenScoresTFTransition);
        _scoresTFController->setValue(_currentScores, false);
    }
    bindBar();
    bindStars();
    setStarsCount(_currentStarsCount);
    setScoresCount(_currentScores);
    if (_scoresTFController) {
        _scoresTFController->setValue(_currentScores, false);
    }
}

void ScoresPanelControllerBL::bindBar() {
    _progressSprite = _view->getDisplayByName(PROGRESS_IMAGE_NAME);
    _progressSpriteDecoration = _view->getDisplayByName(PROGRESS_IMAGE_DECORATION_NAME);
    if (!_progressSprite) {
        if (_progressSpriteDecoration) {
            _progressSpriteDecoration->setVisible(false);
        }
        return;
    }
    DisplayObject& bar = *_progressSprite;
    bar.setMask(nullptr);
    // Must run before the bar is shifted below, because the strip's mask takes its place from the
    // bar's present bounds.
    initProgressSpriteDecoration();
    _barWidth = bar.width();
    _progressSpriteOriginalX = bar.getBounds(_view).x;
    _progressSpriteOriginalWidth = _barWidth;
    _currentProgressWidth = 0;
    // The image moves left by its width behind a window that stays where the bar stood.
    bar.setX(bar.x() - bar.pivotX() * bar.scaleX());
    // Pivots are in the bar's own units, hence the division by its scale. A bar 200 wide at scale
    // 0.5 gets pivot 400: the whole image lies left of its window and nothing shows.
    bar.setPivotX(_barWidth / bar.scaleX());
    const Rectangle own = bar.getBounds(&bar);
    bar.setMask(rectangle(bar.pivotX(), own.y, _barWidth / bar.scaleX(), own.height));
    bar.setVisible(false);
}

void ScoresPanelControllerBL::initProgressSpriteDecoration() {
    _progressSpriteDecoration = _view ? _view->getDisplayByName(PROGRESS_IMAGE_DECORATION_NAME) : nullptr;
    if (!_progressSpriteDecoration) {
        return;
    }
    if (_progressSprite) {
        const Rectangle bounds = _progressSprite->getBounds(_progressSpriteDecoration);
        _progressSpriteDecoration->setMask(rectangle(bounds.x, bounds.y, STRIP_START_WIDTH, bounds.height));
    }
    _progressSpriteDecoration->setVisible(false);
}

// An absent element is skipped, so _stars may hold fewer than three. With a count of 2, stars 0
// and 1 are created with true and star 2 with false.
void ScoresPanelControllerBL::bindStars() {
    const Value starConfig = Config::getDisplayConfig(STAR_CONFIG_NAME);
    updateStarScores();
    for (int index = 0; index < MAX_STARS_COUNT; ++index) {
        if (const auto element = _view->getDisplayByName(starElement(STAR_NAME, index))) {
            _stars.push_back(make<ScoresPanelMovingStar>(element, index < _currentStarsCount, starConfig));
        }
    }
}

void ScoresPanelControllerBL::setStarScoreTFVisible(bool visible) {
    _starScoreTFVisible = visible;
    updateStarScores();
}

void ScoresPanelControllerBL::updateStarScores() const {
    if (!_view) {
        return;
    }
    // Thresholds set on the panel win over the level's. The fallback is evaluated even when they
    // are set, so it has to cope with no current level.
    const std::vector<int> scores = starsScores().value_or(
        context().flags().currentLevel ? context().flags().currentLevel->scores() : std::vector<int>());
    for (int index = 0; index < MAX_STARS_COUNT; ++index) {
        const auto text = _view->getTextFieldByName(starElement(STAR_SCORE_TF_NAME, index));
        if (!text) {
            continue;
        }
        const bool has = index < std::ssize(scores);
        if (has) {
            text->setText(StringUtils::dividePerGrade(std::to_string(scores[index])));
        }
        text->setVisible(has && _starScoreTFVisible);
    }
}

void ScoresPanelControllerBL::updateProgressSpriteMask(double fill) {
    if (_progressSprite) {
        DisplayObject& bar = *_progressSprite;
        const double scale = bar.scaleX() == 0 ? 1 : bar.scaleX();
        if (!bar.mask()) {
            const Rectangle own = bar.getBounds(&bar);
            bar.setMask(rectangle(0, own.y, _barWidth / scale, own.height));
        }
        // The mask follows the pivot, which keeps the window still while the image slides. Width
        // 200, scale 0.5 and fill 50 give pivot 300, so 100 of the bar's own units, or 50 outside
        // it, are in view.
        bar.setPivotX((_barWidth - fill) / scale);
        bar.mask()->setX(bar.pivotX());
    }
    if (_progressSpriteDecoration && _progressSpriteDecoration->mask()) {
        DisplayObject& strip = *_progressSpriteDecoration->mask();
        const double threshold = strip.height() * STRIP_THRESHOLD;
        // With a mask 40 high the threshold is 4: a fill of 50 makes the strip 46 wide, and a fill
        // of 4 hides it. The test also keeps the width above zero.
        if (fill > threshold) {
            strip.setWidth(fill - threshold);
        }
        _progressSpriteDecoration->setVisible(fill > threshold);
    }
    _currentProgressWidth = fill;
}

} // namespace skyrowan
