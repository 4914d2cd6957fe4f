#pragma once

#include "game/board/Blows.h"
#include "game/board/BoosterStrikes.h"
#include "game/board/Timeline.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace skyrowan {

struct Chip;

/// Strikes that fall one after another on the board's timeline, a booster's or a helper's: each names the record
/// that it hits and falls its wait after the one before, the first its wait after the start (at once for none), or
/// within the same call as the one before, and decides on the record as it falls what it does there. A ball whose
/// strike is the board's alone that a strike blows, a plain kind or a special chip, is struck on the board where the
/// records stand then (`Blows::strikeChip`).
/// Whoever shows the strikes is told of each as it falls, with how long until the next, and of the end; it decides
/// nothing.
class StrikeSequence {
public:
    /// Each names the record that it hits, which whoever shows the strikes keeps until they are over.
    using Strike = BoosterStrikes::Timed;

    /// What a strike does to the record that it falls on.
    using Rule = std::function<BoosterStrikes::Does(const Strike& strike)>;

    class Listener {
    public:
        virtual ~Listener() = default;
        /// The strike of that index has fallen and done that to its chip's record; the next falls `untilNext` from
        /// now (0 within the same call), none after the last.
        virtual void struck(std::size_t index, BoosterStrikes::Does does, std::optional<double> untilNext) = 0;
        /// The last strike has fallen.
        virtual void finished() = 0;
        /// What a strike asks of the view of the chip that the strike of that index falls on, where the board strikes
        /// a ball itself; none where no view shows it, and its view is left to blow it (`BLOWS`).
        virtual std::unique_ptr<Blows::Struck> struckChip(std::size_t index) = 0;
    };

    StrikeSequence(Timeline& timeline, Listener& listener) : _timeline(timeline), _listener(listener) {}
    StrikeSequence(const StrikeSequence&) = delete;
    StrikeSequence& operator=(const StrikeSequence&) = delete;
    ~StrikeSequence() { cancel(); }

    /// Sets the strikes going, in place of any still to fall.
    void start(std::vector<Strike> strikes, Rule rule);
    /// The strikes still to fall fall no more, and nobody is told.
    void cancel();
    /// The next strike to fall falls now, and those after it their waits after it.
    void hasten();
    bool isRunning() const { return !_strikes.empty(); }

private:
    /// The strike of that index falls once its wait is up.
    void wait(std::size_t index);
    void fall(std::size_t index);
    /// What the strike of that index does as it falls.
    BoosterStrikes::Does strike(std::size_t index);

    Timeline& _timeline;
    Listener& _listener;
    std::vector<Strike> _strikes;
    Rule _rule = nullptr;
    Timeline::CallId _next = 0;
    /// The strike that `_next` lets fall.
    std::size_t _nextIndex = 0;
    /// Counts the starts and cancels, so that a strike whose listener ends the sequence stops there.
    unsigned _run = 0;
};

} // namespace skyrowan
