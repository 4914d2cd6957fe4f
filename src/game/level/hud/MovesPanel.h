#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"
#include "game/ui/panels/PanelController.h"
#include "game/ui/views/ElementPlace.h"

namespace skyrowan {

class BoosterMobile;
class TextField;

/// Shows the moves that are left, and warns when they are few.
class MovesPanel : public PanelController {
public:
    static constexpr int ALERT_MOVES = 5;

    /// On the stage if the counter is there; empty without one.
    Rectangle getMovesCountTFPosition();
    void levelCompleteHandler() { activateTweens(); }

    void initViewElements() override;
    void update() override;
    void activate() override;
    void deactivate() override;
    void destroy() override;

protected:
    void onViewTouch(TouchEvent&) override {}

    virtual void onMovesCountChange(int moves);
    virtual void onBoosterApplied(BoosterMobile* booster);
    virtual void setMovesCount(int moves);
    virtual void activateDecoration(bool needShowDecoration = true);
    virtual void deactivateDecoration();
    /// By default the warning's; nothing starts while another group runs.
    virtual void activateTweens(const std::string& tweenGroupName = {});
    virtual void deactivateTweens();

private:
    /// The view may be another panel's, which rebuilds it without a word.
    bool isCounterStale() const;
    /// Where the counter stands as the view is at the time of asking, which the level's field is handed.
    ElementPlace counterPlace() const;

    Ref<TextField> _movesCountTF;
    std::string _currentTweenGroup;
    Scope _whileActive;
    bool _isDecorationActive = false;
};

} // namespace skyrowan
