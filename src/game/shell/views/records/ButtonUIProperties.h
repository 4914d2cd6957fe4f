#pragma once

#include "game/shell/views/records/TextUIProperties.h"

namespace skyrowan {

/// An element that is a button.
class ButtonUIProperties : public Record<ButtonUIProperties, BaseUIProperties> {
public:
    static void describe(Members<ButtonUIProperties>& members);

    TextUIProperties* textRecord() const override { return text; }

    /// Without it nothing is built.
    std::string texture;
    std::string textureOver;
    std::string textureDown;
    std::string textureDisabled;
    std::string atlasName;
    std::optional<Rectangle> scale9Rect;
    Ref<TextUIProperties> text;
    /// 0 or less keeps the button's own.
    double scaleWhenOver = -1;
    double scaleWhenDown = -1;
};

/// An element that is a button which stays selected.
class ButtonSelectableUIProperties : public Record<ButtonSelectableUIProperties, ButtonUIProperties> {
public:
    static void describe(Members<ButtonSelectableUIProperties>& members);

    bool selectable = false;
    bool selected = false;
    /// The dotted paths of the other buttons of its group.
    std::optional<std::vector<std::string>> selectableGroup;
    Ref<TextUIProperties> textSelected;
};

} // namespace skyrowan
