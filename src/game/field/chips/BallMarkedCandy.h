#pragma once

#include "game/field/model/BallMobile.h"

namespace skyrowan {

class CreationCellMobile;

/// A plain-looking ball with a mark on top: it matches and scores like a ball of its colour and counts for "tmb".
/// Spawn points of code "5" bring more of them, as the level's "mb0" settings allow. Its count, its spawns and its
/// strike are the board's (`MarkedCandies`, `Blows::strikeScoring`); the view shows the candy and flies its hand-over.
class BallMarkedCandy : public BallMobile {
public:
    static constexpr std::string_view GOAL_KEY = "tmb";
    static constexpr std::string_view SETTINGS_KEY = "mb0";
    static constexpr std::string_view ANIMATION_TYPE = "BallMarkedCandy";
    static constexpr std::string_view CLIP_NAME = "ballMarkedCandy";
    static constexpr std::string_view MARKER_VIEW = "BallMarkedCandyMarker";

    /// At the field's construction and teardown.
    static void initialize();
    static void deinitialize();

    /// Marked candies built and not yet destroyed.
    static int count();
    static void setCount(int value);
    /// The settings' "max", read again while it is not above 0.
    static int maxAmount();

    void construct(int colorId, bool fromChild = false);
    void destroy() override;

    /// Struck as any strike is, on the board (`Blows::strikeChip`).
    void blow() override;
    void createIdleAnimation(const Value& parameters = {}) override;
    /// The marker for a candy that counts for a goal, else a plain ball's picture.
    Ref<DisplayObject> compositeView() override;

protected:
    void setTaskAvailable() override;
    void taskBallBlow() override;
    void animateRemove() override {}
    /// Its picture stays until it leaves, and its marker's burst then takes its place.
    void removeView() override {}
    void onRemovalEnd() override;

private:
    static void newTurnReady();

    Ref<DisplayObject> createMarkerView() const;
    void initMarker();
    void playSoundDestroy();
    void animateRemoveMarkerBg();
    void destroyMarker();

    Ref<DisplayObject> _marker;
    bool _isCounted = false;
};

} // namespace skyrowan
