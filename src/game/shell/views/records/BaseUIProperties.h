#pragma once

#include "engine/display/Align.h"
#include "foundation/records/Record.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class BaseUIProperties;
class BindToAnimationBoneProperties;
class LightProperties;
class TextUIProperties;
class TooltipProperties;
class UIAlignGroupProperties;
class UIElementStateProperties;
class UIElementTweens;
class UIPaddingProperties;

using ElementRecords = std::vector<Ref<BaseUIProperties>>;

/// What every element of a view configuration says. All views of one entry share its records.
class BaseUIProperties : public Record<BaseUIProperties> {
public:
    static constexpr std::string_view TYPE_IMAGE = "image";
    static constexpr std::string_view TYPE_BUTTON = "button";
    static constexpr std::string_view TYPE_TEXT = "text";
    static constexpr std::string_view TYPE_ANIMATION = "animation";
    static constexpr std::string_view TYPE_PARTICLE = "particle";
    static constexpr std::string_view TYPE_GRADIENT = "gradient";
    static constexpr std::string_view TYPE_FRAME_CLIP = "movieclip";

    static void describe(Members<BaseUIProperties>& members);
    /// The record of the value's "type"; throws for an unknown one.
    static Ref<BaseUIProperties> factoryMethod(const RecordSource& source);

    /// Which point of the element lies at its position. Invalid words are ignored.
    const std::string& hAlign() const { return _hAlign; }
    void setHAlign(const std::string& word);
    const std::string& vAlign() const { return _vAlign; }
    void setVAlign(const std::string& word);
    /// Both at once: "right, bottom".
    void setAlign(const std::string& words);
    /// In radians.
    double rotation() const { return _rotation; }
    double rotationDegrees() const { return toDegrees(_rotation); }
    void setRotationDegrees(double degrees) { _rotation = toRadians(degrees); }
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);

    /// The style and key of the element's text, if it has one.
    virtual TextUIProperties* textRecord() const { return nullptr; }

    std::string name;
    std::string type;
    /// In fractions of the view's size, also for a child.
    std::optional<Rectangle> bounds;
    /// Which of x, y, width and height are fractions of the stage instead.
    std::array<bool, 4> boundsConditions{};
    /// -1 for none.
    int color = -1;
    /// The place among the siblings; -1 is on top.
    int layer = -1;
    bool visible = true;
    bool touchable = true;
    ElementRecords children;
    /// The dotted path of the element that masks this one.
    std::string maskName;
    Ref<UIPaddingProperties> paddingProperties;
    std::vector<Ref<UIElementStateProperties>> stateAnimationProperties;
    Ref<UIElementTweens> tween;
    std::vector<Ref<LightProperties>> lights;
    Ref<TooltipProperties> tooltip;
    Ref<UIAlignGroupProperties> alignGroup;
    Ref<BindToAnimationBoneProperties> bindProperties;
    /// For particles only.
    double scaleX = 1;
    double scaleY = 1;
    std::string pointsKey;

protected:
    Geom parseGeom(const Value& value, std::string_view key, GeomType geomType) override;

private:
    std::string _hAlign = Align::LEFT;
    std::string _vAlign = Align::TOP;
    double _rotation = 0;
    double _alpha = 1;
};

/// Spreads some elements evenly over a horizontal span.
class UIAlignGroupProperties : public Record<UIAlignGroupProperties, BaseUIProperties> {
public:
    static void describe(Members<UIAlignGroupProperties>& members);

    /// Dotted paths.
    std::vector<std::string> childNames;
    std::optional<Rectangle> containerBounds;
};

/// An entry of the popups configuration that describes a view.
class DialogViewConfig : public Record<DialogViewConfig> {
public:
    static void describe(Members<DialogViewConfig>& members);

    /// Both in shorter stage sides.
    double width = 0;
    double height = 0;
    ElementRecords elements;
    std::string shareBoundsKey;
    bool ignoreRealBounds = false;
    bool showBounds = false;
    bool forceReinit = false;

private:
    void setBorder(bool border) { showBounds |= border; }
};

} // namespace skyrowan
