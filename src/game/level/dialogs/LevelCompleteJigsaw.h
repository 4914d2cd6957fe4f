#pragma once

#include "game/level/dialogs/LevelCompleteMobile.h"

namespace skyrowan {

/// The result of a jigsaw level, which announces its soft-currency prize before it flies into the balance.
class LevelCompleteJigsaw : public LevelCompleteMobile {
public:
    static constexpr auto DESCRIPTION_TF_NAME = "background.description_2";
    static constexpr auto MAIN_BUTTON_PRIZE_COUNT_TF_NAME = "interactiveLayer.buttonMain.numberGetCoins";
    static constexpr double ACTIVATION_DELAY = 0.5;

    void activate() override;
    void deactivate() override;

protected:
    /// The parameter is the prize.
    void prepare(const Value& params) override;

private:
    Scope _pending;
};

} // namespace skyrowan
