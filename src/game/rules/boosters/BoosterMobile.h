#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/records/levelfiles/Grid.h"
#include "game/rules/boosters/BoosterConfig.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/rules/boosters/IBoosterAnim.h"
#include "game/session/BoosterEvent.h"

namespace skyrowan {

class GameChip;
class Image;
class TouchEvent;

/// The base of all boosters: what the player owns of one, and its way from being armed to taking effect.
class BoosterMobile : public Sprite, public IBoosterAnim, public BoosterRegistry {
public:
    /// The boosters' cheat and whether the level in play is at its start.
    struct BoostersCheat {
        /// The next use of any booster is free.
        bool cheat = false;
        /// The boosters chosen before the level are running; they were paid for with it.
        bool isOnGameStart = false;
    };

    /// The game's.
    static BoostersCheat& boostersCheat();

    int id() const { return _id; }
    int levelNeed() const { return _levelNeed; }
    virtual int count() const { return _count; }
    void setCount(int count) { _count = count > 0 ? count : 0; }
    /// Announces the count.
    void updateCount();
    bool allowedOnLevel(int levelType = 0) const;

    virtual std::string title() const;
    /// A booster without a title is a fault of its texts.
    void setTitle(std::optional<std::string> title);
    std::string hintText() const;
    void setHintText(std::string text) { _hintText = std::move(text); }
    const std::string& icon() const { return boosterConfig().icon; }
    const std::string& iconIngame() const { return boosterConfig().iconIngame(); }
    const std::string& iconBig() const { return boosterConfig().iconBig(); }
    /// Centred on its pivot; none without the texture.
    virtual Ref<DisplayObject> flyingIcon() const;

    /// Armed.
    bool activated() const { return _activated; }
    void setActivated(bool activated) { _activated = activated; }
    bool chooseOnLevelStart() const { return _chooseOnLevelStart; }
    void setChooseOnLevelStart(bool isChosen) { _chooseOnLevelStart = isChosen; }
    /// The next activation may run while the field takes no input.
    bool ignoreInputBlocked() const { return _ignoreInputBlocked; }
    void setIgnoreInputBlocked(bool ignores) { _ignoreInputBlocked = ignores; }
    /// It came from an offer inside the level; only tracking cares.
    bool isSpecialBoost() const { return _isSpecial; }
    void setIsSpecialBoost(bool isSpecial) { _isSpecial = isSpecial; }

    // With an event, these two act only on a touch that has ended.
    /// Opens the offer to buy the booster when the player has none.
    virtual void activate(const TouchEvent* event = nullptr);
    virtual void deactivate(const TouchEvent* event = nullptr);
    virtual void apply();
    virtual void reset() { resetTargetCellsPositions(); }
    /// One unit has been spent.
    void usedRespond();

    virtual std::optional<GridPoint> getClickedCellPosition() const;
    std::optional<Point> getApplyPoint() const override;
    BoosterAnimConfig* animConfig() const override;
    int clickedColorID() const override;

    /// Forgets whatever the booster still meant to do in the level.
    virtual void cancelPending() { _pendingApply.cancel(); }

protected:
    static bool isTouchPhaseValid(const TouchEvent* event);

    /// Gives the booster its id and the display entry of that id, or of `entryId`.
    void identify(int id, int levelNeed, bool chooseOnLevelStart, std::optional<int> entryId = {});
    const BoosterConfig& boosterConfig() const;
    void initBoosterConfig();
    void send(EventName name);
    bool canBeUsed() const;

    /// Where a kind does its work, or starts to wait for a target.
    virtual void activateRespond() {}
    virtual void showDecoration();
    /// The listener that an aimed booster puts on the field's chips.
    void onClick(TouchEvent& event);
    virtual void touchHandler();
    virtual void playUseSound() {}
    /// Spends one unit.
    void onUsed();
    void removeAnimation();

    /// The base starts an empty list, to which a kind adds the cells that it would hit.
    virtual void updateTargetCellsPositions(GridPoint touchedCell);
    const std::vector<GridPoint>& targetCellsPositions() const { return _targetCellsPositions; }
    void resetTargetCellsPositions() { _targetCellsPositions.clear(); }

    Ref<GameChip> _clickedObject;
    /// From the chip's own cell to the touched one.
    GridPoint _clickedPosition;
    /// What the booster plays on the field.
    Ref<DisplayObject> _animation;
    std::vector<GridPoint> _targetCellsPositions;
    bool _isWaitingForResponce = false;

private:
    void offerForSale();
    void startApply();
    void onTouchedCellChanged(GridPoint cell);
    void trackUse() const;
    std::string trackingName(int count) const;

    mutable Ref<BoosterConfig> _boosterConfig;
    std::optional<std::string> _title;
    std::optional<std::string> _hintText;
    Scope _pendingApply;
    int _id = 0;
    int _entryId = 0;
    int _levelNeed = NEVER;
    int _count = 0;
    bool _activated = false;
    bool _chooseOnLevelStart = false;
    bool _ignoreInputBlocked = false;
    bool _isSpecial = false;
};

} // namespace skyrowan
