#pragma once

#include "game/ui/views/DialogView.h"

namespace skyrowan {

/// The bubble that tells what a helper does at one skill level: its icon "skillItem" and its text "description". It
/// takes no touches.
class HelperSkillTooltipDialogView : public DialogView {
public:
    static constexpr auto ICON = "skillItem";
    static constexpr auto DESCRIPTION = "description";

    void construct(const Value& config);
    /// A texture that is missing leaves the icon as it was.
    void setSkillItemIconTextureName(std::string_view textureName);
    void setDescription(const std::string& text);
};

/// The bubble beside a locked helper that tells whether, or from which level, it can be unlocked.
class HelperAvailabilityTooltipDialogView : public DialogView {
public:
    static constexpr auto DESCRIPTION = "description";

    void construct(const Value& config) { DialogView::construct(config); }
    void setDescription(const std::string& text);
};

} // namespace skyrowan
