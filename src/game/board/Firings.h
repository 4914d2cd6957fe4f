#pragma once

#include "game/board/Blasts.h"
#include "game/board/Blows.h"
#include "game/board/Chip.h"
#include "game/records/levelfiles/Grid.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class Timeline;
class TurnState;

/// A special chip's firing, decided and carried out on the records and the board's timeline: whether the chip may fire,
/// what its blast is, which cells it strikes and when, what it costs the chip and what it tells. The order of the
/// blasts is the level's `BlowSequence`; whoever shows the chips carries out only what the board asks of it (`Hands`):
/// it shows the blast, sounds it, blows the views of the hits and flies the spent chip to its goals.
class Firings {
public:
    /// The kinds that fire, as each chip was made; a pairing may change its type later, but not how it fires.
    enum class Kind {
        STRIPED_HORIZONTAL,
        STRIPED_VERTICAL,
        WRAPPED,
        DIAGONAL,
        LINE_DESTROYER_HORIZONTAL,
        LINE_DESTROYER_VERTICAL,
    };

    /// One firing of a chip, the board's part of its blast.
    struct Firing {
        /// The record of the chip that fires.
        Chip* chip = nullptr;
        /// What whoever shows the chip keeps of it for as long as the firing runs, which holds the record.
        std::shared_ptr<const void> look;
        Kind kind = Kind::DIAGONAL;
        /// Chooses the cells and the animation.
        std::string type;
        GridPoint position;
        /// Which way a striped chip or a line destroyer sweeps, whatever its own stripes say.
        std::string direction;
        /// Paired with a wrapped chip.
        bool big = false;
        /// What the chip had left before this firing.
        unsigned blowsCount = 1;
        /// From the start of the blast to its hits.
        double delay = 0;
        std::string sound;

        Chip::Id id() const { return chip->chipId; }
        Blasts::Blast area() const { return {type, position, direction, big}; }
    };

    /// What the board asks of whoever shows the chips.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// The board's timeline, while there is a field; none once it has gone.
        virtual Timeline* timeline() = 0;
        /// The turn that the blasts count in, while there is a field.
        virtual TurnState* turn() = 0;
        /// The level's end sequence has begun.
        virtual bool isEnding() = 0;
        /// The records as they stand on the board.
        virtual Grid<Chip*> balls() = 0;
        virtual Grid<Chip*> blockers() = 0;

        /// How long the firing's blast shows on the board's clock: nothing where nothing would show it, 0 where its
        /// length is not known.
        virtual std::optional<double> blastLength(const Firing& firing) = 0;
        /// The blast begins to show; `viewEnded`, unless it is empty, is called once its view has ended.
        virtual void show(const Firing& firing, std::function<void()> viewEnded) = 0;
        /// The blast of the chip no longer shows.
        virtual void shown(Chip::Id chip) = 0;
        virtual void sound(const std::string& name) = 0;
        /// What shows each hit, by its index, once it is dealt and did that to its record: the views on the hits'
        /// cells, taken now, before any is hit. For a ball that the board then strikes (`Blasts::Does::STRIKES`) it
        /// answers what the strike asks of its view, or none where no view shows it, and the ball is not struck.
        using ShowHit = std::function<std::unique_ptr<Blows::Struck>(std::size_t index, Blasts::Does does)>;
        virtual ShowHit take(const Firing& firing, const std::vector<Blasts::Hit>& hits) = 0;
        /// The spent chip goes to the goals that want it, which take it off the board.
        virtual void handOver(const Firing& firing) = 0;
        /// The chip that waited fires, if it may now: whoever shows it asks it, as a blow reaches it.
        virtual bool fires(const Firing& waiting) = 0;
        /// The board settles once the last blast has ended, or the end sequence matches again.
        virtual void settle() = 0;
        virtual void matchAgain() = 0;
    };

    /// The firings of the level in play, made as they are first asked.
    static Firings& ofLevel();

    /// Whether the chip is armed, with a blow left; it fires if its blow is not taken by the blocker over it (`Blows`).
    static bool isArmed(const Chip& chip) { return chip.fallAfterBlowComplete && chip.blowsCount >= 1; }
    /// The firing of a chip of that kind as it stands, and what it does to the record as it is handed in: a striped
    /// chip's big blast holds it on its cell, and a wrapped chip scores as it fires and tells its last blast.
    /// `hitsWait` is the kind's wait for its hits, read from its view's settings.
    static Firing of(Chip& chip, std::shared_ptr<const void> look, Kind kind, double hitsWait);

    /// For each whole cell between a blast and a chip that it hits.
    void setPerCell(double seconds) { _perCell = seconds; }
    double perCell() const { return _perCell; }

    /// Hands the firing in: it shows, waits its turn or merges into the blast that runs on its line, and costs its chip
    /// a blow; the chip then waits armed for its next, or goes to the goals. A forced firing neither waits nor merges.
    /// Told on the bus (`Blasts::FIRED`).
    void fire(const Firing& firing, bool force, Hands& hands);
    /// The waiting firing of the chip starts, if it has one, because the chip is about to go.
    void force(Chip::Id chip, Hands& hands);
    /// After the board has settled, as many waiting chips are tried as may show.
    void serve(Hands& hands);
    /// The board is let go of.
    void clear();

private:
    void queueOrStart(const Firing& firing, bool force, Hands& hands);
    void fireWaiting(Hands& hands);
    void start(const Firing& firing, Hands& hands);
    void spend(const Firing& firing, Hands& hands);
    void spent(const Firing& firing, Hands& hands);
    static void deal(const Firing& firing, Hands& hands);
    static void end(Chip::Id chip, Hands& hands);
    static void later(Hands& hands, double seconds, std::function<void()> call);
    void leave(Chip::Id chip);

    double _perCell = 0;
    /// By the chip's id: those that wait their turn, and the firings handed in that have not yet cost their chip a
    /// blow.
    std::map<Chip::Id, Firing> _waiting;
    std::map<Chip::Id, Firing> _unconsumed;
};

} // namespace skyrowan
