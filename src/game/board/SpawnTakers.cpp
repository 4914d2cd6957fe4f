#include "game/board/SpawnTakers.h"

#include "game/session/Context.h"

#include <algorithm>

namespace skyrowan {

SpawnTakers& SpawnTakers::ofGame() {
    return context().one<SpawnTakers>();
}

void SpawnTakers::join(Rule rule) {
    if (std::ranges::find(_rules, rule) == _rules.end()) {
        _rules.push_back(rule);
    }
}

void SpawnTakers::leave(Rule rule) {
    std::erase(_rules, rule);
}

void SpawnTakers::offer(Chip& spawned, std::string_view spawnCode) const {
    // A kind may leave or join while it is asked: each asks over the kinds as they stood.
    for (const Rule rule : std::vector(_rules)) {
        rule(spawned, spawnCode);
    }
}

} // namespace skyrowan
