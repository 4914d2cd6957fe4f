#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// The banner of a bonus level whose goals are met while moves remain.
class AllTasksComplete : public DialogMobile {
public:
    /// The key of the display entry.
    static constexpr auto SHOW_TIME = "showTime";

    /// The configured parameter: seconds until the banner closes by itself, or less than 0 for never.
    static double showTime();

    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);

    void activate() override;

protected:
    void prepare(const Value& params) override;

private:
    double _showTime = -1;
    Scope _delay;
};

} // namespace skyrowan
