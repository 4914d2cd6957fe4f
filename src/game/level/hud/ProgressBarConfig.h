#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// How a bar fills: by growing wider, or as a dial behind a mask that turns. Angles are in degrees.
class ProgressBarConfig : public Record<ProgressBarConfig> {
public:
    static void describe(Members<ProgressBarConfig>& members);
    /// The display configuration's entry of that name for the screen as it is; none when there is none.
    static Ref<ProgressBarConfig> named(std::string_view name);

    bool rotated = false;
    double startAngle = 0;
    double endAngle = 0;
    std::vector<double> starsAngles;
    double updateDuration = 0;
};

} // namespace skyrowan
