/*
 * Declares a dialog that holds its rows, a switcher for each of two balance panels and a scope for
 * the reward's flight. The settings come through getConfig and getPositionConfig, the two virtual
 * methods introduced here, so a derived bank can supply other packs while the private row and
 * exchange handling stays as it is. An exchange has separate handlers for success and failure.
 */
#pragma once

#include "game/bank/BankPositionBase.h"
#include "game/ui/dialogs/DialogMobile.h"

#include <vector>

namespace skyrowan {

// Named here only inside Ref, so a source that uses their members must include their own headers.
class BalanceInfoLayerSwitcher;
class CurrencyExchangeItem;

/// The soft-currency bank: exchanges coins for soft currency by the packs of the exchange settings, and opens the
/// coin bank over itself when the coins are short.
class BankSoftCurrency : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile.bank::BankSoftCurrency"};
    static constexpr auto ROW_TEMPLATE = "interactiveLayer.SoftCurrencyBankItem";
    static constexpr auto BALANCE_TEXT = "interactiveLayer.infoBankCoins.numberOfSoftCurrency";
    static constexpr auto HINT_TEXT = "background.SoftCurrencyTutorial.InfoNumberSoftCurrency";
    static constexpr auto FLIGHT_GROUP = "BankSoftCurrency::GET_SC_REWARD_";
    static constexpr int DEFAULT_FLIGHTS = 5;
    static constexpr double DEFAULT_FLIGHT_DELAY = 0.1;
    /// Every row takes the looks of the first.
    static constexpr int ROW_INDEX = 1;

    void showBank(const std::string& openedFrom);
    void initData() {}

    void activate() override;
    void deactivate() override;
    void setIsLandscapeOrientation(bool landscape) override;

    // Hands out the dialog's own vector, not a copy: the reference dies with the dialog and shows
    // later changes to the rows.
    const std::vector<Ref<BankPositionBase>>& positions() const { return _positions; }
    bool isActionAvailable() const { return _isActionAvailable; }

protected:
    void prepare(const Value& params) override;
    virtual Ref<BankConfig> getConfig() const;
    virtual Ref<BankPositionConfig> getPositionConfig(const BankConfig& config, int index) const;

private:
    void buildRows();
    void positionTouchHandler(Object* exchange, int index);
    void onPositionStateChange(bool) {}
    void onExchanged(const Ref<CurrencyExchangeItem>& exchange);
    void onExchangeFailed();
    void flyReward(const std::string& packId);
    void endFlight();
    void updateBalance();
    void liftBalancePanels();

    std::vector<Ref<BankPositionBase>> _positions;
    std::vector<int> _positionsSequence;
    double _animDelay = 0;
    Ref<BalanceInfoLayerSwitcher> _balanceInfoPanelSwitcher;
    Ref<BalanceInfoLayerSwitcher> _balanceSoftInfoPanelSwitcher;
    Scope _flight;
    // Starts true, so a new dialog reports its actions as available.
    bool _isActionAvailable = true;
};

} // namespace skyrowan
