#pragma once

#include "engine/core/Event.h"
#include "game/board/Blockers.h"
#include "game/board/MadeChip.h"
#include "game/records/levelfiles/Grid.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace skyrowan {

struct Chip;
class Timeline;

/// The events between the generators and their controller, which answers the post-move step for them; each is sent on
/// the global bus.
struct BlockerGeneratorStaticEvent {
    /// Data: the generator.
    static constexpr auto ADD_ELEMENT = EventName{"blockerGeneratorStaticEventAddElement"};
    /// A discharge starts.
    static constexpr auto ADD_ANIMATED_COUNT = EventName{"blockerGeneratorStaticEventAddAnimatedCount"};
    /// The generator's discharges have changed their last ball, or one chose none.
    static constexpr auto REMOVE_ANIMATED_COUNT = EventName{"blockerGeneratorStaticEventRemoveAnimatedCount"};
};

/// What charges a generator and what its discharge changes and makes, read on the records: the charges that a hit or a
/// blown ball beside it takes, which free balls a discharge takes, when the picture of each sets off and arrives, and
/// the chip that each becomes; the discharge itself runs on the board's timeline (`discharge`). The generator's view
/// shows its charges and its discharge, flies the pictures and puts the chips that it is told in the balls' places
/// (`Hands`, `DischargeHands`).
class Generators {
public:
    /// What the board asks of whoever shows a generator as a hit or a blown ball charges it.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// A charge was taken: its sound, and the state of the charges left.
        virtual void showCharge(int left) = 0;
        /// A booster's hit discharges it at once, where it is charged.
        virtual void startGeneration() = 0;
    };

    /// The colour generator repaints balls in its colour; the others make special chips of the balls' own colours.
    enum Kind { COLOR, STRIPED, DIAGONAL, WRAPPED };

    /// The times of a discharge, from its kind's settings.
    struct Timing {
        /// Between two pictures' flights.
        double particleDelay = 0;
        /// One picture's flight.
        double flight = 0;
    };

    /// A ball that a discharge changes.
    struct Change {
        GridPoint cell;
        /// Its colour when it was chosen, which it keeps if it moves away before its picture arrives.
        int oldColor = 0;
        /// From the choice: when its picture sets off, and when it arrives and the ball is changed. The first ball
        /// chosen flies last.
        double setsOff = 0;
        double arrives = 0;

        bool operator==(const Change&) const = default;
    };

    /// The chip that a changed ball becomes.
    using Made = MadeChip;

    /// A kind's settings for its discharge.
    struct Settings {
        /// The charges that it starts with and comes back to as it discharges.
        int maxCharges = 0;
        /// The balls that one discharge changes at most.
        int generatedCount = 0;
        /// From the discharge's start to the choice of balls.
        double delayGeneration = 0;
        Timing timing;
    };

    /// What a generator's discharges have still to do: the pictures on their way, of every discharge under way, since
    /// a generator charged again may discharge before the last one's pictures have arrived.
    struct Discharging {
        int flightsLeft = 0;
    };

    /// One ball's change, which whoever shows it keeps from the choice until the picture has arrived, with the ball's
    /// view.
    class Flight {
    public:
        virtual ~Flight() = default;
        /// The picture sets off from the generator for the ball, and flies for the flight's time.
        virtual void setOff() = 0;
        /// The ball, still where it was chosen, gives way to the chip that it becomes.
        virtual void replace(const Made& made) = 0;
    };

    /// What the board asks of whoever shows a generator's discharge, and reads of the field that it changes.
    class DischargeHands {
    public:
        virtual ~DischargeHands() = default;
        /// The discharge starts: its blow, and the state past its full charges.
        virtual void showDischarge() = 0;
        /// The field's free balls, as they stand as the balls are chosen.
        virtual std::vector<Chip*> freeBalls() const = 0;
        /// The ball, painted as it is now, would line up with two of its colour, either way.
        virtual bool makesLine(const Chip& ball) const = 0;
        /// The field's balls on their cells as a picture arrives; none once the field has gone.
        virtual std::optional<Grid<Chip*>> balls() const = 0;
        /// The ball is chosen: its change, kept until its picture has arrived.
        virtual std::shared_ptr<Flight> accept(const Chip& ball) = 0;
    };

    /// Whether a ball that the chosen one is painted like would line up with two of its colour, either way.
    using MakesLine = std::function<bool(const Chip& ball)>;

    Generators() = delete;

    /// A hit from a blast or a booster reaches the generator: only the first since the field last fell takes a charge
    /// (`Blockers::chargesGenerator`); a booster's then discharges it, and `BALL_REMOVED` lets the field settle.
    static void hit(Chip& generator, Blockers::GeneratorMemory& memory, Hands& hands);
    /// A ball is blown near the generator: it takes the charges that the ball gives (`Blockers::generatorChargesOf`).
    static void chargeBy(const Chip& ball, Chip& generator, Blockers::GeneratorMemory& memory, Hands& hands);

    /// A free ball that a discharge may take: any but a colour bomb.
    static bool isCandidate(const Chip& ball);
    /// Chooses up to `count` of the candidates, each by a draw in [0, 1) among those left. The colour generator
    /// passes over a ball of its own colour, paints each other one on its record at once, so that later ones are
    /// judged against it, and gives back the colour of one that would then make a line; those passed over do not
    /// count. The other kinds take the balls as they come.
    static std::vector<Change> choose(Kind kind, int colorId, int count, std::vector<Chip*> candidates,
                                      const Timing& timing, const std::function<double()>& draw,
                                      const MakesLine& makesLine);
    /// What the ball becomes as its picture arrives: for the colour generator its own kind in the generator's
    /// colour, for the striped kind a striped chip across or upright by a draw, else the kind's chip; a special chip
    /// keeps the ball's colour.
    static Made madeOf(Kind kind, int colorId, const Chip& ball, const std::function<double()>& draw);
    /// The ball still stands where it was chosen, unmoved and not destroyed, so that its picture changes it.
    static bool isInPlace(const Chip& ball, const Grid<Chip*>& balls);

    /// A charged generator discharges, on the board's timeline: it comes back to its full charges and counts among the
    /// discharges (`ADD_ANIMATED_COUNT`); once `delayGeneration` is up it chooses its balls (`choose`), whose pictures
    /// set off and arrive at the times of their changes; each arrival changes the ball into what it becomes
    /// (`madeOf`) where it still stands in place, or else gives the colour generator's ball back the colour it had,
    /// unless it was destroyed; and as the generator's last picture arrives, or at once where it chose none and none
    /// is on its way, `REMOVE_ANIMATED_COUNT`. A generator that is not charged does nothing. The draws come from one
    /// source, in that order.
    static void discharge(Chip& generator, Kind kind, const Settings& settings, Discharging& state, Timeline& timeline,
                          DischargeHands& hands, std::function<double()> draw);
};

} // namespace skyrowan
