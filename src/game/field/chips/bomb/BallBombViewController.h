#pragma once

#include "engine/core/Geometry.h"
#include "game/board/BombStrikes.h"
#include "game/field/chips/view/ChipViewController.h"

#include <optional>
#include <vector>

namespace skyrowan {

class Image;
class Texture;
class Tween;

/// What a colour bomb asks its view to play.
struct BombBlast {
    /// The partner that set it off.
    Ref<GameChip> blower;
    /// The views on the cells of the board's targets, which show them.
    std::vector<Ref<GameChip>> targets;
    /// The targets are blown; otherwise they become chips of the blower's kind.
    bool fromBomb = true;
    /// False for two bombs.
    bool colored = true;
    /// What the pairing's end does, once the blast is over.
    Callback<> onComplete;
};

/// Shows a colour bomb's blast as sparks that fly to its targets, each as the board's plan of the strikes sets it off
/// (`BombStrikes`), by their distance from the bomb; the dormant views below have them staggered at random.
class BallBombViewController : public ChipViewController {
public:
    /// How long the state of a blast waits before it calls back: a blast that the board scatters ends that long after
    /// its last strike.
    virtual double blastStateSeconds(bool /*colored*/) const { return 0; }
    /// The blast begins, with the plan of its strikes already set going.
    virtual void showBlast(const BombBlast& blast, const BombStrikes::Plan& plan);
    /// The flight to one target sets off.
    virtual void showFlight(GameChip* target, const BombBlast& blast) {
        createSpallAnimation(target, blast.fromBomb, blast.colored);
    }
    /// A flight that only shows sets off to a target of a blast of two bombs.
    void showDecoration(GameChip* target) { createSpallAnimation(target, true, false); }

protected:
    static Point centerOf(const GameChip& chip);
    /// An untouchable picture of that size, centred on the point.
    static Ref<Image> createSpall(Ref<Texture> texture, Point size, Point center);
    /// Starts a flight that disposes the picture at its end; without a curve it is straight.
    static Tween& fly(Image* spall, Point end, double seconds, const std::string& ease, std::vector<double> curve,
                      bool isAbsolute = false);

    /// Draws the flight to one target.
    virtual void createSpallAnimation(GameChip* target, bool fromBomb, bool colored);
    /// Turns the picture along its way as it flies and grows.
    void playSpallAnimation(Image* spall, Point start, Point end) const;

private:
    void addToForeground(Image* spall) const;
};

} // namespace skyrowan
