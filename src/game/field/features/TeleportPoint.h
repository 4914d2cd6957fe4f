#pragma once

#include "game/field/features/TeleportMobile.h"

namespace skyrowan {

/// One of the cells among which chips are passed round after each move.
class TeleportPoint : public TeleportMobile {
public:
    void construct(double x, double y, GridPoint position, bool displayed = true);

    bool isDouble() const override { return false; }
    void startPortalIdleAnimation() override;
    void startPortalActionAnimation();

protected:
    void showPicture() override;
    void setView(DisplayObject* view) override;
};

} // namespace skyrowan
