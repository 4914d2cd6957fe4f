#pragma once

#include "game/animation/bones/BaseGamePersonage.h"

namespace skyrowan {

class DialogView;

/// A personage whose life a health bar shows.
class IGamePersonageWithHealhtBar : public BaseGamePersonage {
public:
    virtual void onOrientationChanged(const Value& /*event*/ = {}) {}
    /// Back to full life, as at the start.
    virtual void reinit() = 0;
    /// Makes the bar when there is none, gives it the view when one is given, and fills it.
    virtual void initHealthBar(DialogView* view = nullptr, const std::string& name = {}) = 0;
    virtual void setHealthBarProgress(double value) = 0;
};

} // namespace skyrowan
