/*
 * Shows one goal condition in a container that the slot takes over: its count, its marks, an icon
 * fitted to a placeholder, and a greeting made of a tween and particles. setView binds the
 * children and refresh brings them in line with the condition; setTaskCondition runs the same
 * refresh. Since setView releases everything held before, the condition must be set after the
 * view. The interactive variant overrides the count, the icon and the landing area to show a
 * picture made of numbered pieces.
 */
#include "game/level/hud/goals/GameTaskSlot.h"

#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "engine/render/Texture.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/animation/particles/ParticleAnimationScene.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskConditionModel.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/TaskImageHelper.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/display/DisposeUtil.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {
namespace {

// Searches depth first and returns the first scene met; a child is tested itself before its own
// children are.
ParticleAnimationScene* findParticles(const DisplayObjectContainer& container) {
    for (DisplayObject* child : container.children()) {
        auto* found = as<ParticleAnimationScene>(child);
        if (const auto* inner = as<DisplayObjectContainer>(child); inner && !found) {
            found = findParticles(*inner);
        }
        if (found) {
            return found;
        }
    }
    return nullptr;
}

// The smaller ratio wins, so the icon keeps its proportions and stays inside. A 100 by 100 icon
// for an 80 by 60 placeholder is scaled by 0.6 to 60 by 60 and moved to 10, 0. The icon's size
// must not be zero.
void fit(DisplayObject& icon, const DisplayObject& placeholder) {
    icon.setScale(icon.scale() * std::min(placeholder.width() / icon.width(), placeholder.height() / icon.height()));
    icon.moveTo(std::floor((placeholder.width() - icon.width()) / 2),
                std::floor((placeholder.height() - icon.height()) / 2));
}

bool isBossCondition(const TaskConditionModel& condition) {
    return condition.taskFlag() == GameTasksMobile::TASK_FLAG_BOSS_TASK;
}

} // namespace

void GameTaskSlotConfig::describe(Members<GameTaskSlotConfig>& members) {
    members.field("delay", &GameTaskSlotConfig::delay);
    members.field("particlesDuration", &GameTaskSlotConfig::particlesDuration);
    members.field("particlesDelay", &GameTaskSlotConfig::particlesDelay);
    // The plain "tweenName" key feeds the landscape name; portrait has its own key.
    members.field("tweenName", &GameTaskSlotConfig::tweenNameLandscape);
    members.field("tweenNamePortrait", &GameTaskSlotConfig::tweenNamePortrait);
}

const std::string& GameTaskSlotConfig::tweenName() const {
    return DisplayManager::isLandscapeOrientation() ? tweenNameLandscape : tweenNamePortrait;
}

void GameTaskSlot::setView(DisplayObjectContainer* view) {
    // Disposes of the previous view. To keep that one, call release(false) beforehand.
    release();
    if (!view) {
        return;
    }
    _config = make<GameTaskSlotConfig>(Config::getAnimationConfig(className().qualifiedName));
    _view = view;
    _countTF = as<TextField>(view->getChildByName("countTF"));
    _particles = findParticles(*view);
    setSparkling(false);
    refresh();
}

void GameTaskSlot::release(bool disposeView) {
    // Pending calls are cancelled while the view and particles still exist, since a late
    // startAnimation would use a view that has been dropped.
    _delays.cancel();
    setSparkling(false);
    removeTween();
    // The slot added this icon itself, so it is removed even from a view that is kept.
    if (_taskIcon) {
        _taskIcon->removeFromParent(true);
    }
    if (_view && disposeView) {
        _view->removeFromParent(true);
    }
    _view.reset();
    _taskCondition.reset();
    _taskIcon.reset();
    _countTF.reset();
    _config.reset();
    _particles.reset();
    _restPosition.reset();
}

void GameTaskSlot::setTaskCondition(TaskConditionModel* condition) {
    // Null is accepted: refresh then leaves the count, marks and icon alone and just makes the
    // view visible.
    _taskCondition = condition;
    _isCountless = condition && isBossCondition(*condition) && context().flags().currentLevel &&
                   context().flags().currentLevel->bossModeConditions()[condition->conditionKey()] == 0;
    refresh();
}

void GameTaskSlot::setText(const std::string& text) {
    if (_countTF) {
        _countTF->setText(text);
    }
}

void GameTaskSlot::refresh() {
    if (!_view) {
        return;
    }
    if (_taskCondition) {
        updateCount();
        updateCheck();
        updateIcon();
    }
    updateVisibility();
}

void GameTaskSlot::updateCount() {
    setText(countValue());
    if (_countTF) {
        _countTF->setVisible(!_isCountless && isCountVisible());
    }
}

bool GameTaskSlot::isCountVisible() const {
    return !_taskCondition || _taskCondition->count() > 0;
}

std::string GameTaskSlot::countValue() const {
    return std::to_string(_taskCondition->count());
}

void GameTaskSlot::updateCheck() {
    // A countless boss condition has no number to reach, so a count of zero doesn't mark it as
    // met.
    const bool isMet = _taskCondition->count() <= 0 && !_isCountless;
    // "check" stands in for "checkComplete" and shows only in views without the latter, so the two
    // never appear together.
    const std::pair<const char*, bool> marks[] = {{"check", isMet && !_view->getChildByName("checkComplete")},
                                                  {"checkComplete", isMet},
                                                  {"bgComplete", isMet},
                                                  {"checkIncomplete", !isMet}};
    for (const auto& [name, isShown] : marks) {
        if (DisplayObject* mark = _view->getChildByName(name)) {
            mark->setVisible(isShown);
        }
    }
}

void GameTaskSlot::updateVisibility() {
    // A boss condition disappears once its count is used up, unless it is countless; other slots
    // stay visible when met.
    _view->setVisible(!_taskCondition || !isBossCondition(*_taskCondition) || _taskCondition->count() > 0 ||
                      _isCountless);
}

void GameTaskSlot::updateIcon() {
    // The icon is made once per view. Later refreshes keep it, whatever the condition.
    if (_taskIcon || _view->numChildren() == 0) {
        return;
    }
    DisplayObject* named = _view->getChildByName("taskIcon");
    DisplayObject* placeholder = named ? named : _view->getChildAt(0);
    _taskIcon = getTaskIcon();
    if (_taskIcon) {
        fit(*_taskIcon, *placeholder);
        // Taking the placeholder's index keeps the children that were in front of it, such as the
        // count, in front of the icon.
        _view->addChildAt(_taskIcon, _view->getChildIndex(placeholder));
        placeholder->setVisible(false);
    }
}

Ref<DisplayObject> GameTaskSlot::getTaskIcon() const {
    const Ref<Texture> texture =
        DisplayManager::getTexture(TaskImageHelper::getConditionImageName(_taskCondition).value_or(""));
    // A missing texture becomes a one by one image, which gives fit a size to divide by.
    return make<Image>(texture ? texture : Texture::fromColor(1, 1, 0x000000));
}

std::optional<Rectangle> GameTaskSlot::getTargetBounds(const Value&) const {
    return _taskIcon ? std::optional(landingArea(*_taskIcon)) : std::nullopt;
}

Rectangle GameTaskSlot::landingArea(const DisplayObject& object) const {
    // Off the stage the bounds are relative to the slot's view, so callers get a different
    // coordinate space.
    return object.getBounds(object.stage() ? nullptr : _view.get());
}

double GameTaskSlot::viewWidth() const {
    if (!_view || !_countTF) {
        return _view ? _view->width() : 0;
    }
    // The text's end is scaled into the parent's units and capped by the view. Field at 40, text
    // ending at 25 and scale 0.5 give 32.5.
    return std::min(_view->width(), (_countTF->bounds().x + _countTF->textBounds().right()) * _view->scaleX());
}

void GameTaskSlot::animate() {
    if (!_view || isAnimating()) {
        return;
    }
    // Waiting doesn't count as animating, so repeated calls can each schedule a start;
    // startAnimation checks again and ignores those that come while the slot is moving.
    if (_config->delay > 0) {
        _delays.hold(Ref(&Clock::main().delayCall(callback(this, &GameTaskSlot::startAnimation), _config->delay)));
    } else {
        startAnimation();
    }
}

void GameTaskSlot::startAnimation() {
    if (isAnimating()) {
        return;
    }
    // Remembered at the first start and kept until release, so an interrupted tween can't shift
    // the place where the next one begins.
    _restPosition = _restPosition.value_or(Point{_view->x(), _view->y()});
    _view->moveTo(_restPosition->x, _restPosition->y);
    _tween = TweenPackage::tween(_view, _config->tweenName(), callback(this, &GameTaskSlot::removeTween), {}, false,
                                 true, true);
    if (!_particles || _config->particlesDuration <= 0) {
        return;
    }
    // Delay 0.2 and duration 1 switch the particles on at 0.2 and off at 1.2.
    for (const bool on : {true, false}) {
        const double delay = _config->particlesDelay + (on ? 0 : _config->particlesDuration);
        _delays.hold(Ref(&Clock::main().delayCall(callback(this, [this, on] { setSparkling(on); }), delay)));
    }
}

void GameTaskSlot::setSparkling(bool on) {
    _isSparkling = on;
    if (_particles) {
        on ? _particles->play() : _particles->stop();
    }
}

void GameTaskSlot::removeTween() {
    // The field is emptied before stop, so a nested call through the tween's callback would find
    // nothing left to stop.
    if (const Ref<TweenPackage> tween = std::exchange(_tween, nullptr)) {
        tween->stop(false, true);
    }
}

std::string GameTaskSlotInteractive::countValue() const {
    const auto* puzzle = as<TaskConditionalInteractiveModel>(_taskCondition);
    if (!puzzle || _simpleView) {
        return GameTaskSlot::countValue();
    }
    // The count is what remains: 5 components with 2 to go read "3/5". The lower bound keeps a
    // count above the total from going negative.
    return fmt::format("{}/{}", std::max(0, puzzle->componentsCount() - puzzle->count()), puzzle->componentsCount());
}

Ref<DisplayObject> GameTaskSlotInteractive::getTaskIcon() const {
    const auto picture =
        make<DialogView>(DialogView::configOf(TaskImageHelper::getConditionImageName(_taskCondition).value_or("")));
    // An empty picture is refused, which leaves the placeholder visible and spares fit a division
    // by zero.
    return picture->width() > 0 && picture->height() > 0 ? picture : nullptr;
}

void GameTaskSlotInteractive::updateIcon() {
    GameTaskSlot::updateIcon();
    if (!_simpleView) {
        // Runs at each refresh, even when the base keeps its icon, so the pieces follow the
        // condition.
        updateTaskView();
    }
}

void GameTaskSlotInteractive::updateTaskView() {
    const auto* puzzle = as<TaskConditionalInteractiveModel>(_taskCondition);
    for (int number = 1; puzzle && number <= puzzle->componentsCount(); ++number) {
        // A number still listed in components hides its piece. With 4 components and 2 and 4
        // listed, pieces 1 and 3 show.
        setPartVisible(number, std::count(puzzle->components().begin(), puzzle->components().end(), number) == 0);
    }
}

void GameTaskSlotInteractive::setPartVisible(int number, bool visible) {
    if (const auto part = piece(number)) {
        part->setVisible(visible);
    }
}

std::optional<Rectangle> GameTaskSlotInteractive::getTargetBounds(const Value& meta) const {
    // Without an "id" the number is -1, and when no such piece is found the whole icon becomes the
    // target.
    const auto part = piece(meta["id"].valueOr(-1).toInt());
    return part ? landingArea(*part) : GameTaskSlot::getTargetBounds(meta);
}

Ref<DisplayObject> GameTaskSlotInteractive::piece(int number) const {
    const auto* picture = as<DialogView>(_taskIcon);
    return picture ? picture->getDisplayByName(fmt::format("background.{}", number)) : nullptr;
}

} // namespace skyrowan
