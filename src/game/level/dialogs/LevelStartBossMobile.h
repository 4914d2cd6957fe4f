#pragma once

#include "game/level/dialogs/LevelStartMobile.h"
#include "game/records/map/LevelData.h"

#include <optional>

namespace skyrowan {

class Button;
class TouchEvent;

/// The choice of difficulty before a boss's level: the free start, and up to two paid easings, cheapest first, each
/// with the share of the boss's life that it takes away. A start never takes more coins than the player holds.
class LevelStartBossMobile : public LevelStartMobile {
public:
    static constexpr int ITEMS_COUNT = 3;
    static constexpr auto BUTTON_NAME = "interactiveLayer.itemPos_{0}.btnSelectDifficult";
    static constexpr auto BONUS_HP_TF_NAME = "interactiveLayer.itemPos_{0}.TFBonusCounter";
    static constexpr auto ANIMATION_NAME = "interactiveLayer.itemPos_{0}.bossAnimation";
    static constexpr auto OLD_PRICE_TF_NAME = "oldPriceTF";
    static constexpr auto CROSS_LINE_NAME = "crossLine";
    static constexpr auto BANK_PLACE = "bossLevelStart";

    /// The share in percent of the boss's life that the easing at that list index takes away.
    static int bonusPercent(const LevelEasingData* easing);

    void activate() override;
    void deactivate() override;
    void hide() override;
    const std::optional<LevelEasingData>& selectedEasing() const { return _selectedEasing; }

protected:
    void prepare(const Value& params) override;
    void startGame() override;

private:
    static std::string at(const char* pattern, int position);

    void sortEasingDataByCost();
    void initButtons();
    void updateButtons();
    void onButtonTouch(TouchEvent& event);
    void updateBonusCounters();
    void updateAnimations();

    std::vector<Ref<Button>> _buttons;
    std::optional<LevelEasingData> _selectedEasing;
};

} // namespace skyrowan
