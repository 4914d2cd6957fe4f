#pragma once

#include "game/ui/views/DialogView.h"

#include <string>

namespace skyrowan {

/// The view of a tooltip: a text on a background, perhaps with a personage that can change sides.
class TooltipView : public DialogView {
public:
    static constexpr auto TEXT_FIELD = "textField";
    static constexpr auto BACKGROUND = "background";
    static constexpr auto PERSONAGE = "personage";

    bool flipX() const { return _flipped; }
    /// Mirrors the personage about the background's x.
    void setFlipX(bool flip);
    const std::string& text() const { return _text; }
    /// Shows the localised text of the key; the list's values fill its placeholders.
    void setText(const std::string& key, const Value& arguments = {});

private:
    std::string _text;
    bool _flipped = false;
};

} // namespace skyrowan
