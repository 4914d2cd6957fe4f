#pragma once

#include "game/level/dialogs/goals/GameTasksContainer.h"

namespace skyrowan {

class Image;

/// The goals of a boss level, with the boss's icon, animation or health.
class GameTasksContainerBoss : public GameTasksContainer {
public:
    static constexpr auto BOSS_MODE_SIMPLE = "bossTasksModeSimple";
    static constexpr auto BOSS_MODE_IMAGE = "bossTasksModeImage";
    static constexpr auto BOSS_MODE_LIFEBAR = "bossTasksModeLifebar";
    static constexpr auto BOSS_MODE_LIFEBAR_DISCOUNT = "bossTasksModeLifebarDiscount";
    static constexpr auto BOSS_MODE_CUSTOM = "bossTasksModeCustom";
    /// The bar's own display entry is looked up under this name.
    static constexpr auto HEALTH_BAR_NAME = "HealthBarPersonageInFail";
    static constexpr auto HEALTH_BAR_CONFIG_NAME = "BossHealthBar";
    static constexpr auto HEALTH_BAR_DISCOUNT_CONFIG_NAME = "BossHealthBarDiscount";

    /// Dresses an animation element as the boss of the current level.
    static void updateBossAnimation(UIElement* element);

    // Both before `initView`.
    void setBossMode(std::string mode) { _bossMode = std::move(mode); }
    void setCustomBossView(UIElement* element, DisplayObject* container = nullptr);

    void initView(DisplayObjectContainer* holder, DisplayObject* background = nullptr) override;
    void remove() override;

protected:
    void clearNotUsed() override {}

private:
    void addBossIcon();
    void showHealthBar();
    void showCustomBoss(bool visible) const;

    std::string _bossMode = BOSS_MODE_SIMPLE;
    Ref<Image> _bossIcon;
    Ref<UIElement> _customBossElement;
    Ref<DisplayObject> _customBossContainer;
};

} // namespace skyrowan
