#pragma once

#include "foundation/records/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// The way between two points of a map.
class PathConfig : public Record<PathConfig> {
public:
    static void describe(Members<PathConfig>& members);

    /// The last point counts from the top of `toEpisode`, the others from the top of `fromEpisode`.
    int fromEpisode = 1;
    int toEpisode = 1;
    double delay = 0;
    /// In map units to a thirtieth of a second.
    double speed = 1;
    std::string transition;
    /// x0, y0, x1, y1…
    std::vector<double> path;
    std::string layer;
    /// What the camera adds to the personage's place at the end of the walk, and at its start.
    std::optional<Point> cameraDisplacement;
    std::optional<Point> cameraDisplacement0;
    std::string name;
    std::string from;
    std::string to;
    /// It is walked from `to`.
    bool reverse = false;
};

/// The look and the spacing of one foot's prints.
class StepConfig : public Record<StepConfig> {
public:
    static void describe(Members<StepConfig>& members);
    bool isValid() const override { return size > 0 && distance > 0 && !texture.empty(); }

    /// It points up.
    std::string texture;
    double size = 10;
    /// The offset across the path, as factors of the cosine and the sine of the print's turn.
    double x = 0;
    double y = 0;
    double rotation = 0;
    double alpha = 1;
    /// To the next print.
    double distance = 15;
    unsigned color = 0xFFFFFF;
};

/// The footprints along one set of paths; the forward ones mark the way ahead.
class MapStepsConfig : public Record<MapStepsConfig> {
public:
    static void describe(Members<MapStepsConfig>& members);
    bool isValid() const override;
    bool isValidForward() const;

    std::string pathName;
    double defaultSpeed = 1;
    Ref<StepConfig> stepLeft;
    Ref<StepConfig> stepRight;
    Ref<StepConfig> stepLeftForward;
    Ref<StepConfig> stepRightForward;
};

/// One figure that walks on a map.
class MapPersonageConfig : public Record<MapPersonageConfig> {
public:
    static void describe(Members<MapPersonageConfig>& members);
    void fromObject(const Value& object, bool validate = false) override;

    std::string name;
    std::string viewConfigName;
    /// The name of its set of paths.
    std::string pathKey;
    double x = 0;
    double y = 0;
    double scale = 1;
    /// Multiplies the speed of every path.
    double defaultSpeed = 1;
    std::string hAlign = "center";
    std::string vAlign = "center";
    double angle3dX = 0;
    double angle3dY = 0;
    double angle3dZ = 0;
    int layer = -1;
    std::string layerName = "avatars";
    /// Seconds that pass after each walk before it counts as over.
    double moveCallbackDelay = 0;
};

/// The "config" section of a personage's view.
class MapPersonageViewConfig : public Record<MapPersonageViewConfig> {
public:
    static void describe(Members<MapPersonageViewConfig>& members);

    /// The animation elements, or slots.
    std::vector<std::string> animations;
    /// For each state, and each transition (two states' names joined), a list with an animation or null for each slot.
    Value states;
    /// For each state the directions, from and to, in degrees.
    Value angles;
};

/// The personages of one realm's map, their paths and the footprints.
class MapPersonagesConfig : public Record<MapPersonagesConfig> {
public:
    static void describe(Members<MapPersonagesConfig>& members);

    /// None for an id without an entry.
    const MapPersonageConfig* personage(int id) const {
        return id >= 0 && id < std::ssize(personages) ? personages[id].get() : nullptr;
    }

    std::vector<Ref<MapPersonageConfig>> personages;
    /// Sets by name, each a map from "3-4" to a `PathConfig` entry.
    Value paths;
    Ref<MapStepsConfig> steps;
};

} // namespace skyrowan
