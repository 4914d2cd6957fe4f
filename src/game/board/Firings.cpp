#include "game/board/Firings.h"

#include "game/board/BlowSequence.h"
#include "game/board/ChipKinds.h"
#include "game/board/ScoresManager.h"
#include "game/board/Timeline.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

namespace skyrowan {

namespace {

using Kind = Firings::Kind;

BlowSequence& sequence() {
    return BlowSequence::ofLevel();
}

bool sweepsRows(Kind kind) {
    return kind == Kind::STRIPED_HORIZONTAL || kind == Kind::LINE_DESTROYER_HORIZONTAL;
}

std::string directionOf(bool rows) {
    return std::string(rows ? Blasts::HORIZONTAL : Blasts::VERTICAL);
}

} // namespace

Firings& Firings::ofLevel() {
    return context().level().one<Firings>();
}

Firings::Firing Firings::of(Chip& chip, std::shared_ptr<const void> look, Kind kind, double hitsWait) {
    Firing firing{.chip = &chip,
                  .look = std::move(look),
                  .kind = kind,
                  .type = chip.type,
                  .position = chip.position,
                  .blowsCount = chip.blowsCount};
    switch (kind) {
    case Kind::STRIPED_HORIZONTAL:
    case Kind::STRIPED_VERTICAL:
        firing.sound = "sound_explosion_stripes";
        firing.big = chip.isBigBlow;
        // The big blast sweeps rows first and then columns, whichever way the chip's own stripes run.
        firing.direction = directionOf(firing.big ? chip.blowsCount != 1 : sweepsRows(kind));
        if (firing.big) {
            // It stays on its cell while the others fall, so that both stages cross there.
            chip.blocked = true;
        }
        break;
    case Kind::WRAPPED:
        firing.sound = "sound_explosion_bomb";
        firing.big = chip.isBigBlow;
        ScoresManager::addScores(ChipKinds::WRAPPED);
        if (chip.blowsCount > 1) {
            firing.delay = hitsWait;
        } else {
            context().bus().dispatch(GameEvents::BALL_BLOWED_COUNT_CHANGE, chip);
        }
        break;
    case Kind::DIAGONAL:
        firing.sound = "sound_explosion_diagonal";
        break;
    case Kind::LINE_DESTROYER_HORIZONTAL:
    case Kind::LINE_DESTROYER_VERTICAL:
        firing.sound = "sound_line_destroyer";
        firing.direction = directionOf(sweepsRows(kind));
        firing.delay = hitsWait;
        break;
    }
    return firing;
}

void Firings::fire(const Firing& firing, bool force, Hands& hands) {
    _unconsumed.insert_or_assign(firing.id(), firing);
    if (force || !sequence().merges(firing.id(), firing.chip->type, firing.position)) {
        queueOrStart(firing, force, hands);
    } else {
        spend(firing, hands);
    }
    spent(firing, hands);
    context().bus().dispatch(Blasts::FIRED, *firing.chip);
}

void Firings::force(Chip::Id chip, Hands& hands) {
    if (const auto waiting = _unconsumed.find(chip); waiting != _unconsumed.end()) {
        fire(Firing(waiting->second), true, hands);
    }
}

void Firings::serve(Hands& hands) {
    // The bound shrinks as blasts start.
    for (int step = 0; step < sequence().freeSlots(); ++step) {
        fireWaiting(hands);
    }
}

void Firings::clear() {
    _waiting.clear();
    _unconsumed.clear();
}

void Firings::queueOrStart(const Firing& firing, bool force, Hands& hands) {
    sequence().wait(firing.id());
    _waiting.try_emplace(firing.id(), firing);
    if (!force && sequence().isFull()) {
        firing.chip->activated = true;
    } else if (force || sequence().isHead(firing.id())) {
        if (!firing.chip->destroyed) {
            start(firing, hands);
        }
        leave(firing.id());
    } else {
        fireWaiting(hands);
    }
}

void Firings::fireWaiting(Hands& hands) {
    while (const auto next = sequence().head()) {
        // Its firing lets it go from the queue.
        const Firing waiting = _waiting.at(*next);
        if (hands.fires(waiting)) {
            return;
        }
        waiting.chip->activated = true;
        leave(*next);
    }
}

void Firings::leave(Chip::Id chip) {
    sequence().leave(chip);
    _waiting.erase(chip);
}

/// The blast shows and counts until it ends, costs its chip a blow, and strikes once its delay is up.
void Firings::start(const Firing& firing, Hands& hands) {
    const Chip::Id id = firing.id();
    sequence().start(id, *firing.chip, firing.position, hands.isEnding() ? nullptr : hands.turn());
    Hands* shower = &hands;
    const auto ending = [shower, id] { end(id, *shower); };
    // It ends on the board's clock once its length has passed, whatever becomes of its view; one whose length is not
    // known ends when its view does, but on the board's clock too and never within this call: its chip is spent only
    // after it, and an end that let the board settle at once would have the queue fire the same chip again for ever.
    if (const std::optional<double> length = hands.blastLength(firing); !length) {
        end(id, hands);
    } else if (*length > 0) {
        later(hands, *length, ending);
        hands.show(firing, nullptr);
    } else {
        hands.show(firing, [shower, ending] { later(*shower, 0, ending); });
    }
    spend(firing, hands);
    if (firing.delay > 0) {
        later(hands, firing.delay, [shower, firing] { deal(firing, *shower); });
    } else {
        deal(firing, hands);
    }
}

/// A chip loses at most one blow between two falls.
void Firings::spend(const Firing& firing, Hands& hands) {
    _unconsumed.erase(firing.id());
    if (BlowSequence::spend(*firing.chip)) {
        hands.sound(firing.sound);
    }
}

void Firings::spent(const Firing& firing, Hands& hands) {
    if (!BlowSequence::isSpent(*firing.chip)) {
        firing.chip->activated = true;
        return;
    }
    leave(firing.id());
    hands.handOver(firing);
}

/// The hits in their order, each with the wait of its distance, each decided on its record as it is dealt; the views
/// on their cells, taken before any is hit, show them.
void Firings::deal(const Firing& firing, Hands& hands) {
    const std::vector<Blasts::Hit> hits =
        Blasts::hits(hands.balls(), hands.blockers(), firing.area(), ofLevel().perCell());
    const Hands::ShowHit show = hands.take(firing, hits);
    if (hits.empty()) {
        Hands* shower = &hands;
        later(hands, Blasts::EMPTY_SETTLE_SECONDS, [shower] { shower->settle(); });
    }
    for (std::size_t index = 0; index < hits.size(); ++index) {
        const Blasts::Does does = Blasts::deal(hits[index]);
        const std::unique_ptr<Blows::Struck> struck = show(index, does);
        if (does == Blasts::Does::STRIKES && struck) {
            Blows::strikeChip(*hits[index].chip, *struck);
        }
    }
    BlowSequence::armAfterHits(*firing.chip);
}

/// The blast has ended; after the last, the board settles, or the end sequence matches again.
void Firings::end(Chip::Id chip, Hands& hands) {
    const bool wasLast = sequence().end(chip, hands.turn());
    hands.shown(chip);
    if (!wasLast) {
        return;
    }
    if (hands.isEnding()) {
        hands.matchAgain();
    } else {
        hands.settle();
    }
}

void Firings::later(Hands& hands, double seconds, std::function<void()> call) {
    if (Timeline* timeline = hands.timeline()) {
        timeline->after(seconds, std::move(call));
    } else {
        call();
    }
}

} // namespace skyrowan
