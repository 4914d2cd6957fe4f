#pragma once

namespace skyrowan {

/// The rules of the daily wheel.
// TODO(rewards): everything.
class DailyBonusHelper {
public:
    static DailyBonusHelper& instance() {
        static DailyBonusHelper one;
        return one;
    }
    bool isFirstPackAvailable() const { return false; }
};

} // namespace skyrowan
