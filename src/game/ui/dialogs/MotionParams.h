/*
 * Holds a slide's duration and transition name as a record: describe() binds both fields by name,
 * and they start at 0.65 and "linear" until other values are set.
 */
#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// How a side panel slides.
class MotionParams : public Record<MotionParams> {
public:
    static constexpr double DEFAULT_DURATION = 0.65;
    static constexpr auto DEFAULT_TRANSITION = "linear";

    static void describe(Members<MotionParams>& members) {
        members.field("duration", &MotionParams::duration);
        members.field("transition", &MotionParams::transition);
    }

    double duration = DEFAULT_DURATION;
    std::string transition = DEFAULT_TRANSITION;
};

} // namespace skyrowan
