/*
 * Adds the boss to a dialog's goals after the base class has built its slots. The mode set
 * beforehand picks one path in initView: an icon over the holder, a life bar that replaces
 * everything in the holder, or a boss element that the dialog supplies itself. The icon and the
 * bar hide the background, while the dialog's own element leaves it alone. A level without the
 * boss flag keeps the plain goals and hides the dialog's boss.
 */
#include "game/level/dialogs/goals/GameTasksContainerBoss.h"

#include "engine/display/Image.h"
#include "foundation/config/Config.h"
#include "game/level/hud/PersonageHealthBar.h"
#include "game/level/personages/BossPersonage.h"
#include "game/level/screen/GameStateView.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskFlags.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/PersonageUpdater.h"
#include "game/ui/views/UIElement.h"

#include <cmath>

namespace skyrowan {

namespace {

constexpr double ICON_HEIGHT = 1.5;

/// The share of the boss's life that the bought easing takes.
double discountRatio(const LevelInfo& level) {
    // The easing data is keyed by the price paid, with the boss's part under "B"; a missing entry
    // counts as 0.
    const double taken =
        level.levelEasingData()[std::to_string(context().flags().levelEasingBoughtPrice)]["B"].valueOr(0).toNumber();
    const double life = level.bossLife().valueOr(0).toNumber();
    // Rounds to two decimals: 30 taken from a life of 200 gives 0.15. With a life of 0 or NaN the
    // taken amount itself is used, which avoids the division.
    return std::round((life != 0 && !std::isnan(life) ? taken / life : taken) * 100) / 100;
}

PersonageHealthBar* healthBarOnScreen() {
    auto* screen =
        MobileRoot::hasInstance() ? as<GameStateView>(MobileRoot::instance().getCurrentStateView()) : nullptr;
    // Each link may be missing: no root yet, a state view of another kind, or a screen without a
    // boss. The result is then null and the new bar keeps its initial ratio.
    BossPersonage* boss = screen ? screen->getBossPersonage() : nullptr;
    return boss ? boss->healthBar() : nullptr;
}

Ref<DialogView> createHealthBarView(bool isDiscount) {
    const Value config = DialogView::configOf(isDiscount ? GameTasksContainerBoss::HEALTH_BAR_DISCOUNT_CONFIG_NAME
                                                         : GameTasksContainerBoss::HEALTH_BAR_CONFIG_NAME);
    if (config.isNull()) {
        return nullptr;
    }
    const auto view = make<DialogView>(config);
    if (isDiscount) {
        const auto bar = make<PersonageHealthBarDiscount>(GameTasksContainerBoss::HEALTH_BAR_NAME);
        bar->setExternalView(view);
        view->activateTweens();
        // Dereferences the current level unchecked, so this may run only after initView has found
        // one.
        bar->setRatio(discountRatio(*context().flags().currentLevel));
    } else {
        const auto bar = make<PersonageHealthBar>(GameTasksContainerBoss::HEALTH_BAR_NAME);
        bar->setExternalView(view);
        if (const PersonageHealthBar* shown = healthBarOnScreen()) {
            bar->setRatio(shown->ratio());
        }
    }
    return view;
}

} // namespace

void GameTasksContainerBoss::updateBossAnimation(UIElement* element) {
    PersonageUpdater::updateBoss(element);
}

void GameTasksContainerBoss::setCustomBossView(UIElement* element, DisplayObject* container) {
    _customBossElement = element;
    _customBossContainer = container;
}

void GameTasksContainerBoss::initView(DisplayObjectContainer* holder, DisplayObject* background) {
    GameTasksContainer::initView(holder, background);
    if (!holder) {
        return;
    }
    // The type is a set of bits, so a level with other goals besides the boss passes too.
    if (!context().flags().currentLevel || !(context().flags().currentLevel->type() & TaskFlags::TASK_FLAG_BOSS_TASK)) {
        showCustomBoss(false);
        return;
    }
    if (_bossMode == BOSS_MODE_IMAGE) {
        addBossIcon();
    } else if (_bossMode == BOSS_MODE_LIFEBAR || _bossMode == BOSS_MODE_LIFEBAR_DISCOUNT) {
        // The discount mode shares this path and differs only in the view and the ratio that
        // createHealthBarView chooses.
        showHealthBar();
    } else {
        updateBossAnimation(_customBossElement);
        showCustomBoss(true);
        return;
    }
    if (background) {
        background->setVisible(false);
    }
}

void GameTasksContainerBoss::showCustomBoss(bool visible) const {
    if (_customBossContainer) {
        _customBossContainer->setVisible(visible);
    }
    if (_customBossElement && _customBossElement->display()) {
        _customBossElement->display()->setVisible(visible);
    }
}

void GameTasksContainerBoss::addBossIcon() {
    const Ref<Texture> texture = DisplayManager::getTexture("bossIconTask");
    if (!texture) {
        return;
    }
    _bossIcon = make<Image>(texture);
    // The icon stands half as high again as the container: with a container of 60 and a texture of
    // 100 the scale is 0.9, which makes it 90 high.
    _bossIcon->setScale(ICON_HEIGHT * _containerBounds.height / _bossIcon->height());
    _bossIcon->alignPivot();
    _bossIcon->moveTo(toInt32(_containerBounds.width / 2), toInt32(_containerBounds.height / 2));
    _holder->addChild(_bossIcon);
}

void GameTasksContainerBoss::showHealthBar() {
    const Ref<DialogView> bar = createHealthBarView(_bossMode == BOSS_MODE_LIFEBAR_DISCOUNT);
    // The placeholder is a child of the holder, so its place and size must be read before the
    // holder is emptied below.
    if (const DisplayObject* place = _holder->getChildByName(HEALTH_BAR_PLACE_HOLDER); bar && place) {
        // The larger ratio makes the bar cover the placeholder: a 100 by 40 bar on a 200 by 40
        // place doubles to 200 by 80.
        bar->setScale(bar->scale() * std::max(place->width() / bar->width(), place->height() / bar->height()));
        bar->moveTo(place->x(), place->y());
    }
    removeSlots();
    // Runs even when no bar could be made, which leaves the holder empty.
    _holder->removeChildren(0, -1, true);
    if (bar) {
        _holder->addChild(bar);
    }
}

void GameTasksContainerBoss::remove() {
    // Clearing the field first makes a repeated call skip the icon.
    if (const auto icon = std::exchange(_bossIcon, nullptr)) {
        icon->removeFromParent(true);
    }
    GameTasksContainer::remove();
}

} // namespace skyrowan
