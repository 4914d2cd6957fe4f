#include "game/board/Spawns.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

namespace skyrowan {

bool Spawns::isPlaceholder(const Chip* chip) {
    return chip && chip->type == ChipKinds::SIMPLE && !chip->destroyed;
}

bool Spawns::isDue(const Supply& supply, int live) {
    return supply.wait <= 0 && live < supply.most;
}

void Spawns::take(Supply& supply, Chip& placeholder, std::string_view type) {
    placeholder.type = type;
    supply.wait = supply.every;
}

} // namespace skyrowan
