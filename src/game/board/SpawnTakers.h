#pragma once

#include <string_view>
#include <vector>

namespace skyrowan {

struct Chip;

/// The board's one listener for a spawn: the kinds that come out of spawn points (crawlers, marked candy, time bombs,
/// and licorice and line destroyers by their supplies) are asked in the order that they joined whether each takes the
/// chip just spawned, by its rule on its supply (`Spawns`); the first that takes it has it, and the chip's view is
/// made from its record's new type.
class SpawnTakers {
public:
    /// Takes the chip's record, just spawned at a spawn point of that code, by the kind's rule, or leaves it.
    using Rule = void (*)(Chip& spawned, std::string_view spawnCode);

    /// The game's: a kind joins as its field is set up, and stays until it leaves.
    static SpawnTakers& ofGame();

    /// At the end, unless it has joined already.
    void join(Rule rule);
    void leave(Rule rule);
    /// Asks every kind in turn, each seeing what those before it made of the chip.
    void offer(Chip& spawned, std::string_view spawnCode) const;

private:
    std::vector<Rule> _rules;
};

} // namespace skyrowan
