#pragma once

#include "engine/core/Geometry.h"
#include "game/field/chips/view/ChipViewController.h"

#include <vector>

namespace skyrowan {

class Image;
class Texture;
class Tween;

/// What a colour bomb asks its view to play.
struct BombBlast {
    /// The partner that set it off.
    Ref<GameChip> blower;
    std::vector<Ref<GameChip>> targets;
    /// The targets are blown; otherwise they become chips of the blower's kind.
    bool fromBomb = true;
    /// False for two bombs.
    bool colored = true;
    /// To be called once for each target, with `fromBomb` and the seconds until its hit.
    Callback<GameChip*, bool, double> onStartBlowTarget;
    /// To be called once, after the last target has been started.
    Callback<> onComplete;
};

/// Shows a colour bomb's blast as sparks that fly to its targets, each as the board's plan of the strikes sets it off
/// (`BombStrikes`). The dormant views below stagger the strikes of their blast themselves.
class BallBombViewController : public ChipViewController {
public:
    using ChipViewController::setBlowState;
    /// A view that staggers the strikes itself begins the blast here; any other only shows its state.
    virtual void setBlowState(const BombBlast& blast);
    virtual bool staggersStrikes() const { return false; }
    /// The flight to one target sets off.
    void showFlight(GameChip* target, const BombBlast& blast) {
        createSpallAnimation(target, blast.fromBomb, blast.colored);
    }

protected:
    static Point centerOf(const GameChip& chip);
    /// An untouchable picture of that size, centred on the point.
    static Ref<Image> createSpall(Ref<Texture> texture, Point size, Point center);
    /// Starts a flight that disposes the picture at its end; without a curve it is straight.
    static Tween& fly(Image* spall, Point end, double seconds, const std::string& ease, std::vector<double> curve,
                      bool isAbsolute = false);

    /// Draws the flight to one target.
    virtual void createSpallAnimation(GameChip* target, bool fromBomb, bool colored);
    /// After `wait` seconds draws the target's flight and starts it, to be hit `delay` seconds later.
    void startBlowTargetAnimation(GameChip* target, const BombBlast& blast, double wait, double delay);
    /// Turns the picture along its way as it flies and grows.
    void playSpallAnimation(Image* spall, Point start, Point end) const;

private:
    void addToForeground(Image* spall) const;
};

} // namespace skyrowan
