#pragma once

#include "foundation/records/Record.h"

#include <array>

namespace skyrowan {

/// One key pose of a bone. A property that is NaN is unset, and leaves the bone's value as it is.
class PoseData : public Record<PoseData> {
public:
    using Property = double PoseData::*;

    static void describe(Members<PoseData>& members);

    /// The poses of running animations are reused.
    static Ref<PoseData> fromPool(const Value& object);
    static void toPool(PoseData* pose);

    /// Keeps nothing of an earlier binding.
    void fromObject(const Value& object, bool validate = false) override;
    /// Whether it is reached by a tween, not by a jump.
    bool takesTime() const { return time > 0; }

    double x = NOT_A_NUMBER;
    double y = NOT_A_NUMBER;
    double width = NOT_A_NUMBER;
    double height = NOT_A_NUMBER;
    double scaleX = NOT_A_NUMBER;
    double scaleY = NOT_A_NUMBER;
    double pivotX = NOT_A_NUMBER;
    double pivotY = NOT_A_NUMBER;
    /// In radians; the file gives degrees.
    double rotation = NOT_A_NUMBER;
    double alpha = NOT_A_NUMBER;
    /// Of the tween that arrives at this pose.
    double time = 0;
    std::string ease;

    /// In the order in which they are applied.
    static constexpr std::array<Property, 10> PROPERTIES = {
        &PoseData::x,      &PoseData::y,      &PoseData::width,  &PoseData::height,   &PoseData::scaleX,
        &PoseData::scaleY, &PoseData::pivotX, &PoseData::pivotY, &PoseData::rotation, &PoseData::alpha};

private:
    double scale() const { return scaleX; }
    void setScale(double scale) { scaleX = scaleY = scale; }
    void setDegrees(double degrees) { rotation = toRadians(degrees); }
};

} // namespace skyrowan
