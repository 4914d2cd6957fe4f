/*
 * Turns configuration values into element records and holds the rules for their common members.
 * factoryMethod picks the record class from the "type" word through a table of binding functions,
 * and describe ties keys to members. Alignment, opacity and rotation pass through setters that
 * check or convert them, while bounds pass through parseGeom, which also notes which numbers refer
 * to the stage.
 */
#include "game/shell/views/records/BaseUIProperties.h"

#include "engine/core/Error.h"
#include "foundation/utils/StringUtils.h"
#include "game/shell/views/LightsDecorationsManager.h"
#include "game/shell/views/TooltipProperties.h"
#include "game/shell/views/records/AnimationUIProperties.h"
#include "game/shell/views/records/ButtonUIProperties.h"
#include "game/shell/views/records/ImageUIProperties.h"
#include "game/shell/views/records/ParticleUIProperties.h"
#include "game/shell/views/records/TweenUIProperties.h"
#include "game/shell/views/records/UIElementStateProperties.h"

#include <algorithm>

namespace skyrowan {
namespace {

// May stand in any part of a bounds text, and marks that one number as a fraction of the stage.
constexpr std::string_view STAGE_MARK = "s";

// Gives the binding of each record class the same signature, so that they fit in one table of
// function pointers.
template <class T>
Ref<BaseUIProperties> bindAs(const RecordSource& source) {
    return source.bindNamed<T>();
}

// The class has to be chosen from the raw value, before binding, because the members for selection
// exist only in the derived record. Anything that does not equal true gives the plain button.
Ref<BaseUIProperties> bindButton(const RecordSource& source) {
    const bool isSelectable = source.value["selectable"] == Value(true);
    return isSelectable ? bindAs<ButtonSelectableUIProperties>(source) : bindAs<ButtonUIProperties>(source);
}

// Words are compared exactly and the first match wins. A new element type needs a row here, or
// factoryMethod throws for it.
constexpr std::pair<std::string_view, Ref<BaseUIProperties> (*)(const RecordSource&)> KINDS[] = {
    {BaseUIProperties::TYPE_IMAGE, &bindAs<ImageUIProperties>},
    {BaseUIProperties::TYPE_BUTTON, &bindButton},
    {BaseUIProperties::TYPE_TEXT, &bindAs<TextFieldUIProperties>},
    {BaseUIProperties::TYPE_ANIMATION, &bindAs<AnimationUIProperties>},
    {BaseUIProperties::TYPE_PARTICLE, &bindAs<ParticleUIProperties>},
    {BaseUIProperties::TYPE_GRADIENT, &bindAs<GradientUIProperties>},
    {BaseUIProperties::TYPE_FRAME_CLIP, &bindAs<FrameClipUIProperties>},
};

} // namespace

void BaseUIProperties::describe(Members<BaseUIProperties>& members) {
    // Write-only, since it is a shorthand that fills the two alignments listed next.
    members.setter("align", &BaseUIProperties::setAlign);
    members.accessor("hAlign", &BaseUIProperties::hAlign, &BaseUIProperties::setHAlign);
    members.accessor("vAlign", &BaseUIProperties::vAlign, &BaseUIProperties::setVAlign);
    // Degrees in the configuration, radians in the member: 180 is stored as about 3.1416.
    members.accessor("rotation", &BaseUIProperties::rotationDegrees, &BaseUIProperties::setRotationDegrees);
    members.accessor("alpha", &BaseUIProperties::alpha, &BaseUIProperties::setAlpha);
    members.field("name", &BaseUIProperties::name);
    members.field("type", &BaseUIProperties::type);
    // The key matters beyond its lookup: parseGeom compares it with "bounds" to decide whether
    // stage marks are read.
    members.field("bounds", &BaseUIProperties::bounds);
    members.field("color", &BaseUIProperties::color);
    members.field("layer", &BaseUIProperties::layer);
    members.field("visible", &BaseUIProperties::visible);
    members.field("touchable", &BaseUIProperties::touchable);
    members.field("children", &BaseUIProperties::children);
    members.field("maskName", &BaseUIProperties::maskName);
    members.field("paddingProperties", &BaseUIProperties::paddingProperties);
    members.field("stateAnimationProperties", &BaseUIProperties::stateAnimationProperties);
    members.field("tween", &BaseUIProperties::tween);
    members.field("lights", &BaseUIProperties::lights);
    members.field("tooltip", &BaseUIProperties::tooltip);
    members.field("alignGroup", &BaseUIProperties::alignGroup);
    members.field("bindProperties", &BaseUIProperties::bindProperties);
    members.field("scaleX", &BaseUIProperties::scaleX);
    members.field("scaleY", &BaseUIProperties::scaleY);
    members.field("pointsKey", &BaseUIProperties::pointsKey);
}

Ref<BaseUIProperties> BaseUIProperties::factoryMethod(const RecordSource& source) {
    // Null stays null, and a value that already is a record is handed back as it is instead of
    // being bound again.
    if (source.value.isNull() || source.value.toObject<BaseUIProperties>()) {
        return source.value.toObject<BaseUIProperties>();
    }
    const Value kind = source.value["type"];
    // Only a missing type gives the plain record; a word that is not in the table, even an empty
    // one, ends in the error below.
    if (kind.isNull()) {
        return bindAs<BaseUIProperties>(source);
    }
    for (const auto& [word, bind] : KINDS) {
        if (word == kind.toString()) {
            return bind(source);
        }
    }
    throw Error("[ERROR] BaseUIProperties | parseSerializableObject | Value '{}' of parameter 'type' is invalid.",
                kind);
}

// A word that is not valid leaves the earlier alignment in place, so the member always holds a
// usable one.
void BaseUIProperties::setHAlign(const std::string& word) {
    if (Align::isValidHorizontal(word)) {
        _hAlign = word;
    }
}

void BaseUIProperties::setVAlign(const std::string& word) {
    if (Align::isValidVertical(word)) {
        _vAlign = word;
    }
}

void BaseUIProperties::setAlign(const std::string& words) {
    const auto parts = StringUtils::split(StringUtils::trim(words), ",");
    setHAlign(parts[0]);
    // A single word such as "right" sets the horizontal alignment and leaves the vertical one
    // alone.
    if (parts.size() > 1) {
        setVAlign(parts[1]);
    }
}

void BaseUIProperties::setAlpha(double alpha) {
    // Values outside the range are pulled to its nearer end: 1.5 becomes 1 and -0.2 becomes 0.
    _alpha = std::clamp(alpha, 0.0, 1.0);
}

// Other rectangles, such as containerBounds or scale9Rect, take the general path and know no stage
// marks.
Geom BaseUIProperties::parseGeom(const Value& value, std::string_view key, GeomType geomType) {
    if (key != "bounds") {
        return Record::parseGeom(value, key, geomType);
    }
    // Reset before the branch, so that bounds given in another form do not keep the marks of an
    // earlier text.
    boundsConditions = {};
    if (!value.isString()) {
        return Record::parseGeom(value, key, geomType);
    }
    const std::string text = value.toString();
    std::vector<double> numbers;
    for (const std::string_view part : splitGeomText(text)) {
        // The count of numbers read so far is the index of the current part, so the mark must be
        // stored before the push below. Parts after the fourth have no flag.
        if (numbers.size() < boundsConditions.size()) {
            boundsConditions[numbers.size()] = StringUtils::contains(part, STAGE_MARK);
        }
        // The mark is removed before parsing. The parts "0.5" and "0.1s" give the numbers 0.5 and
        // 0.1 and the flags false and true.
        numbers.push_back(part.find(STAGE_MARK) == std::string_view::npos
                              ? parseNumber(part)
                              : parseNumber(StringUtils::replaceAll(part, STAGE_MARK, "")));
        // Stops a malformed part here, before a NaN can reach the geometry.
        if (std::isnan(numbers.back())) {
            throw Error("The bounds '{}' hold something that is no number.", text);
        }
    }
    return makeGeom(numbers, geomType);
}

void UIAlignGroupProperties::describe(Members<UIAlignGroupProperties>& members) {
    members.field("childNames", &UIAlignGroupProperties::childNames);
    members.field("containerBounds", &UIAlignGroupProperties::containerBounds);
}

void DialogViewConfig::describe(Members<DialogViewConfig>& members) {
    // Another way to switch showBounds on. The setter combines with "or", so a false border does
    // not switch it off.
    members.setter("border", &DialogViewConfig::setBorder);
    members.field("width", &DialogViewConfig::width);
    members.field("height", &DialogViewConfig::height);
    members.field("elements", &DialogViewConfig::elements);
    members.field("shareBoundsKey", &DialogViewConfig::shareBoundsKey);
    members.field("ignoreRealBounds", &DialogViewConfig::ignoreRealBounds);
    members.field("showBounds", &DialogViewConfig::showBounds);
    members.field("forceReinit", &DialogViewConfig::forceReinit);
}

} // namespace skyrowan
