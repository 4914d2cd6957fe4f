/*
 * Shows the score as a counter, a progress bar and a row of stars. setScoresCount sets the
 * counter, can derive the star count from the score thresholds, and turns the score into a fill by
 * interpolating between the positions of two neighbouring stars. The bar is either a straight
 * picture under a mask that widens or a dial whose mask turns; _rotatedMask tells which, and fills
 * are widths in the first case and radians in the second. Score and star count outlive the view:
 * initViewElements releases the old elements, binds new ones and applies the kept values.
 */
#include "game/level/hud/ScoresPanelController.h"

#include "engine/core/Property.h"
#include "engine/display/Quad.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "foundation/config/Config.h"
#include "game/level/hud/ProgressBarConfig.h"
#include "game/level/hud/score/ScoresPanelStar.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/builder/DialogUIBuilder.h"
#include "game/ui/widgets/TwinTextController.h"

namespace skyrowan {
namespace {

constexpr double FILL_UP_DURATION = 0.6;

std::string starPath(int index) {
    return ScoresPanelController::STAR_NAME_PREFIX + std::to_string(index);
}

/// A rectangle over the left part of the bar.
Ref<Quad> makeMask(const DisplayObject& bar, double width) {
    const Rectangle area = bar.getBounds(&bar);
    const auto mask = make<Quad>(1, area.height);
    mask->moveTo(area.x, area.y);
    mask->setWidth(width);
    return mask;
}

} // namespace

void ScoresPanelConfig::describe(Members<ScoresPanelConfig>& members) {
    members.field("tweenProgressDuration", &ScoresPanelConfig::tweenProgressDuration);
    members.field("tweenScoresTFDuration", &ScoresPanelConfig::tweenScoresTFDuration);
    members.field("tweenScoresTFTransition", &ScoresPanelConfig::tweenScoresTFTransition);
    members.field("tweenScoresTFScale", &ScoresPanelConfig::tweenScoresTFScale);
}

const Property* ScoresPanelController::findProperty(std::string_view name) const {
    using Self = ScoresPanelController;
    static constexpr Property PROPERTIES[] = {
        {"scoresCount", [](Object& panel) -> double { return static_cast<Self&>(panel).scoresCount(); },
         [](Object& panel, double score) { static_cast<Self&>(panel).setScoresCount(toInt32(score)); }},
    };
    return Property::find(PROPERTIES, name, PanelController::findProperty(name));
}

void ScoresPanelController::construct(std::string name) {
    PanelController::construct(name.empty() ? NAME : std::move(name));
    initConfig();
}

void ScoresPanelController::initConfig() {
    _progressBarconfig = ProgressBarConfig::named(std::string(className().name()) + PROGRESS_BAR_CONFIG_PREFIX);
}

const ScoresPanelConfig& ScoresPanelController::config() {
    // The configuration is read at first use and kept from then on.
    if (!_config) {
        _config = make<ScoresPanelConfig>(Config::getDisplayConfig(NAME));
    }
    return *_config;
}

void ScoresPanelController::initViewElements() {
    // Read again because the entry depends on the screen's orientation, which may have changed
    // since construct.
    initConfig();
    if (!_view) {
        return;
    }
    releaseElements();
    bindScoreText();
    bindBar();
    bindStars();
    // The kept count goes in unchanged, so setStarsCount sees nothing new and puts a full dial at
    // its end at once instead of turning it there.
    setStarsCount(_currentStarsCount);
    setScoresCount(_currentScores);
}

void ScoresPanelController::bindScoreText() {
    if (const auto field = _view->getTextFieldByName(SCORE_TF_NAME)) {
        // The counter starts at 0, and writes only what differs from that.
        field->setText("0");
        _scoresTFController = make<TwinTextController>(
            field, config().tweenScoresTFScale, config().tweenScoresTFDuration, config().tweenScoresTFTransition);
        _scoresTFController->setValue(_currentScores, false);
    }
}

void ScoresPanelController::bindBar() {
    // A dial needs both the rotated flag and the angles of its stars. If either is missing, the
    // bar is treated as straight and the mask element is hidden.
    const bool isDial = _progressBarconfig && _progressBarconfig->rotated && !_progressBarconfig->starsAngles.empty();
    _view->setElementVisible(PROGRESS_MASK_NAME, isDial);
    _rotatedMask = isDial ? _view->getDisplayByName(PROGRESS_MASK_NAME) : nullptr;
    _progressSprite = _view->getDisplayByName(PROGRESS_IMAGE_NAME);
    if (!_progressSprite) {
        return;
    }
    const Rectangle bar = _progressSprite->getBounds(_view);
    _progressSpriteOriginalX = bar.x;
    // For a dial this member holds the end angle in radians, so "full" can be read from it in both
    // modes.
    _progressSpriteOriginalWidth = _rotatedMask ? toRadians(_progressBarconfig->endAngle) : bar.width;
    // Starting from 0 makes the first fill jump into place, since updateProgressSpriteMask tweens
    // only from a fill above 0.
    _currentProgressWidth = 0;
    if (_rotatedMask) {
        _rotatedMask->setRotation(toRadians(_progressBarconfig->startAngle));
    }
    _progressSprite->setMask(_rotatedMask ? _rotatedMask.get() : makeMask(*_progressSprite, bar.width).get());
}

void ScoresPanelController::bindStars() {
    const Value starConfig = Config::getDisplayConfig(STAR_CONFIG_NAME);
    for (int index = 0; index < MAX_STARS_COUNT; ++index) {
        if (const auto element = _view->getDisplayByName(starPath(index))) {
            _stars.push_back(make<ScoresPanelMovingStar>(element, index < _currentStarsCount, starConfig));
        }
    }
}

void ScoresPanelController::releaseElements() {
    // The tween goes first, as it works on the mask of the bar that is let go below. The members
    // are emptied as their contents are disposed of, so a repeated call finds nothing left to
    // release.
    removeProgressTween();
    if (const auto text = std::exchange(_scoresTFController, nullptr)) {
        text->destroy();
    }
    for (ScoresPanelStar* star : std::exchange(_stars, {})) {
        star->dispose();
    }
    _progressSprite.reset();
    _rotatedMask.reset();
}

void ScoresPanelController::destroy() {
    releaseElements();
    PanelController::destroy();
}

void ScoresPanelController::reset() {
    _currentProgressWidth = 0;
    removeProgressTween();
    // A straight bar gets a new mask at its next fill; a dial needs the one from the view and
    // keeps it.
    if (_progressSprite && !_rotatedMask) {
        _progressSprite->setMask(nullptr);
    }
    setScoresCount(0);
    // Needed on its own, because setScoresCount leaves the stars alone when _updateStarsByScores
    // is off.
    setStarsCount(0);
}

Ref<DisplayObject> ScoresPanelController::getStarViewClone(int index) const {
    return _view ? DialogUIBuilder::createElementByName(_view, starPath(index)) : nullptr;
}

void ScoresPanelController::setScoresCount(int score) {
    if (_scoresTFController) {
        _scoresTFController->setValue(score, !_updateStarsByScores);
    }
    // The stars are settled before the bar, because showFill looks at _currentStarsCount.
    if (_updateStarsByScores && getStarsCountByScore(score) != _currentStarsCount) {
        setStarsCount(getStarsCountByScore(score));
    }
    if (_progressSprite) {
        showFill(fillOf(score));
    }
    _currentScores = score;
}

double ScoresPanelController::fillOf(int score) {
    // With thresholds of 1000, 2000 and 3000, a score of 1500 has one star. The segment then runs
    // from 1000 to 2000, the share is 0.5, and the fill lies halfway between the first and the
    // second star.
    updateMaxScore(getStarsCountByScore(score));
    const double share = (score - 1.0 * _starScorePrev) / (1.0 * _starScoreCurr - _starScorePrev);
    // Equal neighbouring thresholds, or none at all, divide by zero. The resulting NaN fails the
    // comparisons in showFill, so the mask stays as it is and a straight bar is hidden.
    return std::isfinite(share) ? std::lerp(_progressWidthPrev, _progressWidthCurr, share) : NOT_A_NUMBER;
}

void ScoresPanelController::updateMaxScore(int starsCount) {
    // The segment runs from the last star reached to the next one. Without stars its start has
    // index -1, for which the getters return a score of 0 and the beginning of the bar.
    _starScorePrev = getStarScore(starsCount - 1);
    _starScoreCurr = getStarScore(starsCount);
    _progressWidthPrev = getStarX(starsCount - 1);
    _progressWidthCurr = getStarX(starsCount);
}

void ScoresPanelController::showFill(double fill) {
    if (_rotatedMask) {
        const bool turnsBack = _progressBarconfig->startAngle > _progressBarconfig->endAngle;
        // A dial that runs from 90 down to -90 degrees takes fills above its end, and one that
        // runs upwards takes fills up to its end. For others the mask stays where it is.
        if (turnsBack ? fill > _progressSpriteOriginalWidth : fill <= _progressSpriteOriginalWidth) {
            updateProgressSpriteMask(fill);
        }
    } else if (fill > 0 && _currentStarsCount < MAX_STARS_COUNT) {
        // With all stars reached, the width is left to fillUp.
        updateProgressSpriteMask(fill);
    }
    _progressSprite->setVisible(_rotatedMask || fill > 0);
}

void ScoresPanelController::updateProgressSpriteMask(double fill) {
    if (_rotatedMask) {
        _rotatedMask->setRotation(fill);
        return;
    }
    removeProgressTween();
    const double former = std::exchange(_currentProgressWidth, fill);
    const Ref<DisplayObject> mask = _progressSprite->mask();
    // There is no mask after reset, so one is made at the wanted width straight away.
    if (!mask) {
        _progressSprite->setMask(makeMask(*_progressSprite, fill));
    } else if (config().tweenProgressDuration > 0 && former > 0 && fill > former) {
        // Only growth from a visible fill is animated: 40 to 60 glides, while 60 to 40 and 0 to 40
        // are set at once.
        _progressTween = Clock::main().tween(mask, config().tweenProgressDuration).animate("width", fill).id();
    } else {
        mask->setWidth(fill);
    }
}

void ScoresPanelController::removeProgressTween() {
    // The value -1 means that no tween is running; storing it here keeps an old id from being used
    // twice.
    Clock::main().removeById(std::exchange(_progressTween, -1));
}

void ScoresPanelController::setStarsCount(int count) {
    const bool isNew = std::exchange(_currentStarsCount, count) != count;
    if (_progressSprite) {
        updateMaxScore(count);
    }
    if (count == MAX_STARS_COUNT && _progressSprite && _progressSprite->mask()) {
        fillUp(isNew);
    }
    for (int index = 0; index < std::ssize(_stars); ++index) {
        ScoresPanelStar& star = *_stars[index];
        if (index >= count) {
            // The count may also fall, so stars beyond it are switched off again.
            star.deactivate();
            continue;
        }
        const auto* moving = as<ScoresPanelMovingStar>(&star);
        // A star that is lit or already flying makes no sound, so setting the same count again
        // does not repeat it for those.
        if (!star.isActivated() && !(moving && moving->isFlying())) {
            context().get<Sounds>().playSound("sound_star_reached");
        }
        star.activate();
    }
}

void ScoresPanelController::fillUp(bool isNew) {
    // A dial that was full before is only put back in place; a newly reached full count turns it
    // there.
    if (_rotatedMask && !isNew) {
        _rotatedMask->setRotation(_progressSpriteOriginalWidth);
        return;
    }
    // The progress tween would change the same mask's width as the tween started below.
    removeProgressTween();
    Clock::main()
        .tween(_progressSprite->mask(), FILL_UP_DURATION)
        .animate(_rotatedMask ? "rotation" : "width", _progressSpriteOriginalWidth);
}

std::vector<int> ScoresPanelController::thresholds() const {
    // Scores set on the panel take precedence over the level's. Without either the list is empty,
    // which the callers allow for.
    return _starsScores.value_or(context().flags().currentLevel ? context().flags().currentLevel->scores()
                                                                : std::vector<int>());
}

int ScoresPanelController::getStarsCountByScore(double score) const {
    const std::vector<int> scores = thresholds();
    int count = std::min(MAX_STARS_COUNT, static_cast<int>(scores.size()));
    // A threshold has to be exceeded: with 1000, 2000 and 3000, a score of 2000 gives one star and
    // 2001 gives two.
    while (count > 0 && score <= scores[count - 1]) {
        --count;
    }
    return count;
}

int ScoresPanelController::getStarScore(int index) const {
    const std::vector<int> scores = thresholds();
    if (index < 0 || scores.empty()) {
        return 0;
    }
    // Past the last threshold an end value is made up by adding one part in MAX_STARS_COUNT: if
    // that were 3, a last threshold of 3000 would give 4000.
    return index < std::ssize(scores) ? scores[index]
                                      : toInt32(scores.back() * (MAX_STARS_COUNT + 1.0) / MAX_STARS_COUNT);
}

double ScoresPanelController::getStarX(int index) const {
    if (index < 0) {
        return _rotatedMask ? toRadians(_progressBarconfig->startAngle) : 0;
    }
    if (_rotatedMask) {
        const std::vector<double>& angles = _progressBarconfig->starsAngles;
        return index < std::ssize(angles) ? toRadians(angles[index]) : _progressSpriteOriginalWidth;
    }
    // Beyond the last star the segment ends at the end of the bar.
    if (index >= std::ssize(_stars)) {
        return _progressSpriteOriginalWidth;
    }
    const DisplayObject* star = _stars[index]->view();
    // A star centred at 150 in the view, over a bar that begins at 30, gives 120. A star that is
    // no longer inside the view gives 0.
    return _view->contains(star) ? star->getBounds(_view).center().x - _progressSpriteOriginalX : 0;
}

} // namespace skyrowan
