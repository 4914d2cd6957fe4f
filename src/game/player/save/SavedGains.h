#pragma once

#include "game/player/OfflineGains.h"

namespace skyrowan {

/// The gains made offline as the device's store keeps them: the context's `OfflineGains`, which it answers.
class SavedGains : public OfflineGains {
public:
    double getHardCurrencyDelta() override;
    double getSoftCurrencyDelta() override;
    void addHardCurrencyDelta(double delta) override;
    void addSoftCurrencyDelta(double delta) override;
    void resetHardCurrencyDelta() override;
    void resetSoftCurrencyDelta() override;
};

} // namespace skyrowan
