/*
 * Maps the entries of the personage config to typed records and checks them. Each `describe` binds
 * keys to fields, and `fromObject` repairs the numbers and alignments of a personage after
 * reading. The two checks on the steps let the drawing code decide separately about prints behind
 * and marks ahead.
 */
#include "game/map/personages/MapPersonagesConfig.h"

#include "engine/display/Align.h"
#include "foundation/utils/Mathf.h"

namespace skyrowan {
namespace {

// Feet alternate, so one good foot is not enough; a missing one counts as invalid.
bool areValid(const StepConfig* left, const StepConfig* right) {
    return left && left->isValid() && right && right->isValid();
}

} // namespace

// Fields with an alias have a second, shorter key. The name, both end points and `reverse` go by
// their full key only.
void PathConfig::describe(Members<PathConfig>& members) {
    members.field("fromEpisode", &PathConfig::fromEpisode).alias("fe");
    members.field("toEpisode", &PathConfig::toEpisode).alias("te");
    members.field("delay", &PathConfig::delay).alias("d");
    members.field("speed", &PathConfig::speed).alias("s");
    members.field("transition", &PathConfig::transition).alias("t");
    members.field("path", &PathConfig::path).alias("p");
    members.field("layer", &PathConfig::layer).alias("l");
    members.field("cameraDisplacement", &PathConfig::cameraDisplacement).alias("cd");
    members.field("cameraDisplacement0", &PathConfig::cameraDisplacement0).alias("cd0");
    members.field("name", &PathConfig::name);
    members.field("from", &PathConfig::from);
    members.field("to", &PathConfig::to);
    members.field("reverse", &PathConfig::reverse);
}

void StepConfig::describe(Members<StepConfig>& members) {
    members.field("texture", &StepConfig::texture);
    members.field("size", &StepConfig::size);
    members.field("x", &StepConfig::x);
    members.field("y", &StepConfig::y);
    members.field("rotation", &StepConfig::rotation);
    members.field("alpha", &StepConfig::alpha);
    members.field("distance", &StepConfig::distance);
    members.field("color", &StepConfig::color);
}

// A foot without an entry stays null, which the checks below treat as invalid.
void MapStepsConfig::describe(Members<MapStepsConfig>& members) {
    members.field("pathName", &MapStepsConfig::pathName);
    members.field("defaultSpeed", &MapStepsConfig::defaultSpeed);
    members.field("stepLeft", &MapStepsConfig::stepLeft);
    members.field("stepRight", &MapStepsConfig::stepRight);
    members.field("stepLeftForward", &MapStepsConfig::stepLeftForward);
    members.field("stepRightForward", &MapStepsConfig::stepRightForward);
}

// Looks at the ordinary feet only, so a config without forward ones still gives prints behind the
// personage.
bool MapStepsConfig::isValid() const {
    return !pathName.empty() && areValid(stepLeft, stepRight);
}

// Asked in addition to `isValid`, not in its place: the marks ahead take their images from the
// forward feet but their spacing from the ordinary ones.
bool MapStepsConfig::isValidForward() const {
    return !pathName.empty() && areValid(stepLeftForward, stepRightForward);
}

void MapPersonageConfig::describe(Members<MapPersonageConfig>& members) {
    members.field("name", &MapPersonageConfig::name);
    members.field("viewConfigName", &MapPersonageConfig::viewConfigName);
    members.field("pathKey", &MapPersonageConfig::pathKey);
    members.field("x", &MapPersonageConfig::x);
    members.field("y", &MapPersonageConfig::y);
    members.field("scale", &MapPersonageConfig::scale);
    members.field("defaultSpeed", &MapPersonageConfig::defaultSpeed);
    members.field("hAlign", &MapPersonageConfig::hAlign);
    members.field("vAlign", &MapPersonageConfig::vAlign);
    members.field("angle3dX", &MapPersonageConfig::angle3dX);
    members.field("angle3dY", &MapPersonageConfig::angle3dY);
    members.field("angle3dZ", &MapPersonageConfig::angle3dZ);
    members.field("layer", &MapPersonageConfig::layer);
    members.field("layerName", &MapPersonageConfig::layerName);
    members.field("moveCallbackDelay", &MapPersonageConfig::moveCallbackDelay);
}

void MapPersonageConfig::fromObject(const Value& object, bool validate) {
    // The base class has to fill the fields first, as everything below corrects what it has read.
    Record::fromObject(object, validate);
    for (double* number : {&x, &y, &scale, &defaultSpeed, &angle3dX, &angle3dY, &angle3dZ, &moveCallbackDelay}) {
        *number = zeroIfNaN(*number);
    }
    // This follows the NaN pass on purpose: a scale of NaN has become 0 there and becomes 1 here.
    // A zero would shrink the view to nothing. The other numbers may stay 0, including the speed.
    scale = scale == 0 ? 1 : scale;
    hAlign = Align::validateHAlign(hAlign);
    vAlign = Align::validateVAlign(vAlign);
}

void MapPersonageViewConfig::describe(Members<MapPersonageViewConfig>& members) {
    // The order matters, because the lists in `states` refer to these elements by position.
    members.field("animations", &MapPersonageViewConfig::animations);
    // States and angles stay raw values, since their keys are state names that each view chooses
    // for itself.
    members.field("states", &MapPersonageViewConfig::states);
    members.field("angles", &MapPersonageViewConfig::angles);
}

void MapPersonagesConfig::describe(Members<MapPersonagesConfig>& members) {
    // The position in this list is the personage's id, so moving an entry changes which figure an
    // id gives.
    members.field("personages", &MapPersonagesConfig::personages);
    members.field("paths", &MapPersonagesConfig::paths);
    members.field("steps", &MapPersonagesConfig::steps);
}

} // namespace skyrowan
