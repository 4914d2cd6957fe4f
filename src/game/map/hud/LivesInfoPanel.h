#pragma once

#include "game/ui/panels/HUDPanelController.h"

namespace skyrowan {

/// Shows the lives with the wait for the next one, or what is left of a time of unlimited lives.
class LivesInfoPanel : public HUDPanelController {
public:
    void activate() override;

protected:
    void viewTouchHandler() override;

private:
    bool needsLives() const;
    void setLivesCount(int count);
    void updateButtonState();
    void onTimerUpdate(const std::string& countdown);

    int _livesCount = 0;
};

} // namespace skyrowan
