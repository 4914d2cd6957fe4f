#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <vector>

namespace skyrowan {

class PrizeContract;

/// Shows the prizes of notifications, its one parameter, and grants them when it is closed.
class PrizeDialog : public DialogMobile {
public:
    void activate() override;
    void closeDialog() override;

protected:
    void prepare(const Value& params) override;

private:
    std::string containerName() const;
    void showPrizes();
    void showBooster(const PrizeContract& prize, const std::string& holder);
    void setCount(const std::string& holder, std::string_view textKey, unsigned amount);

    std::vector<Ref<PrizeContract>> _prizes;
    bool _isGranted = false;
};

} // namespace skyrowan
