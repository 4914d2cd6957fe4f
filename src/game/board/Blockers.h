#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

struct Chip;

/// What the board's blockers and glass are and what a hit does to one, read and changed on their records: which blown
/// ball hits a blocker, what a hit takes from a blocker of charges or layers, and the blocker's own blow, which takes
/// it off the board. The blockers' views play the sounds and pictures of what they are told.
class Blockers {
public:
    /// How many of a level's blockers of a family stand: each counts from its placing until it is first destroyed.
    class Standing {
    public:
        /// One is placed on the board.
        void joins() noexcept { ++_count; }
        /// It is destroyed: it leaves the count the first time only, and the count never falls below none.
        void leaves(Chip& blocker) noexcept;
        int count() const noexcept { return _count; }

    private:
        int _count = 0;
    };

    /// What the board asks of whoever shows a blocker as its own blow takes it off the board, in that order.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// It stands in the grid, on its own cell.
        virtual bool checkBlow() const = 0;
        /// The field's copy of it flies to its goal, where a goal still counts its kind.
        virtual void handToGoals() = 0;
        /// Out of its cell and off the screen, and `BLOCKER_DESTROYED`: the cell is free for what comes next.
        virtual void takeOff() = 0;
    };

    /// Which blown ball hits a blocker, as its removal ends.
    enum class HitRule {
        /// None: the kind is hit only by blasts over its own cell, or counts its hits by a rule of its own.
        NONE,
        /// A ball blown on the blocker's own cell, as a helper's chip is on a net.
        OWN_CELL,
        /// A ball of a colour blown on the cell that the glass lies under, unless it is a licorice.
        COLOURED_ON_ITS_CELL,
        /// A ball beside it that was matched in a line or struck by a colour bomb.
        MATCHED_OR_BOMBED_BESIDE,
        /// A ball beside it that was matched in a line.
        MATCHED_BESIDE,
        /// A ball of the blocker's own colour beside it that was matched in a line.
        MATCHED_BESIDE_IN_ITS_COLOUR,
        /// A ball beside it that was matched in a line, or a special chip beside it that fired, other than the
        /// limited kinds: what fills a pie with the ball's colour.
        MATCHED_OR_FIRED_BESIDE,
    };

    /// What the board asks of whoever shows a blocker that a hit holds, with the field, while its blow shows, and that
    /// then goes.
    class HeldHands {
    public:
        virtual ~HeldHands() = default;
        /// The field waits for it while its blow shows.
        virtual void setBusyState() = 0;
        /// Its sound and its blow: answers how long the blow lasts on the board's clock, none where it plays none.
        virtual double blowAnimation() = 0;
        /// The field waits for it no more.
        virtual void setIdleState() = 0;
        /// Its own blow: to the goals and off the board.
        virtual void go() = 0;
    };

    /// What one hit took from a blocker of charges.
    struct Charge {
        /// The charges that it had before the hit, which its blow animation shows.
        int before = 0;
        /// Those left: none is the hit that destroys it.
        int left = 0;

        bool last() const { return left <= 0; }
        bool operator==(const Charge&) const = default;
    };

    /// What a generator remembers of what charged it since the field last fell or was shuffled: in that time each
    /// line beside it, a colour bomb's strikes beside it and the hits on its cell charge it once.
    struct GeneratorMemory {
        /// The head cells of the lines.
        std::vector<std::string> lines;
        bool bombed = false;
        bool hit = false;
    };

    /// The hits that a locked pet takes.
    static constexpr int PET_HITS = 3;

    Blockers() = delete;

    static HitRule hitRule(std::string_view type);
    /// The blown ball hits the blocker by its kind's rule.
    static bool isHitBy(const Chip& blocker, const Chip& ball);
    /// Takes one of the blocker's charges. A movable net loses at most one between two rests of the field: a second
    /// hit before that takes nothing, and answers none.
    static std::optional<Charge> takeCharge(Chip& blocker);
    /// The charges that a blocker answers for: its record's, but for a caged pet, which keeps its count of hits for
    /// itself and answers none.
    static int chargesOf(const Chip& blocker);
    /// The charges that a blown ball gives a generator: one for a line beside it that has not charged it yet, one for
    /// a colour bomb's first strike beside it, which one ball may both give; none for a ball on its own cell.
    static int generatorChargesOf(GeneratorMemory& memory, const Chip& generator, const Chip& ball);
    /// A blast or a booster has hit a generator: it is charged by the first such hit only.
    static bool chargesGenerator(GeneratorMemory& memory);
    /// The blocker's own blow, once only and only while it stands on its cell: it is handed to the goals
    /// (`BLOCKER_BLOWED_TASK`), taken off the board, and `BLOCKER_BLOWED` lets the field fill its cell. It adds no
    /// score; a kind adds its own. Answers whether it blew.
    static bool blow(Chip& blocker, Hands& hands);
    /// The field has come to rest, or a wrapped chip is about to fire its last blast: a movable net may lose a charge
    /// again.
    static void allowCharge(Chip& blocker) noexcept;
};

} // namespace skyrowan
