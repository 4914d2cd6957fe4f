#pragma once

#include <string>
#include <vector>

namespace skyrowan {

/// A sentence that must reach the player, such as trouble with the save: its key among the game's texts, what fills
/// their "{0}", "{1}"…, and the English that stands while no texts are loaded.
struct PlayerNotice {
    std::string key;
    std::vector<std::string> arguments;
    std::string english;
};

} // namespace skyrowan
