#pragma once

#include <string>
#include <string_view>

namespace skyrowan {

/// Whether the player has ever paid, as the in-house library knows it.
class Payments {
public:
    /// Takes the text of the last payment; "0" stands for none.
    void initLP(std::string_view lastPayment);
    void purchaseSuccessful(double amount);

    bool isPayer() const { return _isPayer; }
    const std::string& lp() const { return _lp; }

private:
    std::string _lp;
    bool _isPayer = false;
};

} // namespace skyrowan
