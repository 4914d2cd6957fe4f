#pragma once

#include "game/bank/BankPositionBase.h"

namespace skyrowan {

/// A row of the coin bank that a touch selects: a check mark, two backdrops, the price in a label, and no buy button
/// on paid rows, since the dialog's foot button buys the selection.
class BankPosition : public BankPositionBase {
public:
    static constexpr auto BONUS_FONT_BLUE = "DisplayBoldRegular_bonusBankBlue";
    static constexpr auto BONUS_FONT_YELLOW = "DisplayBoldRegular_bonusBankYellow";
    static constexpr auto BONUS_FONT = "DisplayBoldRegular_bonusBank";

    /// The row index that is selected at each activation.
    static int checkpointPosition();

    void activate() override;
    bool check() const { return _isChecked; }
    void setCheck(bool checked);

protected:
    void update() override;
    void updateButtons() override;
    void updatePriceString(const std::string& price) override;

private:
    void setBonusFont();

    Ref<DisplayObject> _checkMark;
    bool _isChecked = false;
};

} // namespace skyrowan
