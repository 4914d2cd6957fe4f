#pragma once

#include "engine/core/Error.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// A sentence that must reach the player, such as trouble with the save: its key among the game's texts, what fills
/// their "{0}", "{1}"…, and the English that stands while no texts are loaded.
struct PlayerNotice {
    /// An argument that begins so is the key of a text of its own, a reason, which stands in its place.
    static constexpr std::string_view REASON_PREFIX = "notice_reason_";

    std::string key;
    std::vector<std::string> arguments;
    std::string english;
};

/// An error that stops the game with a sentence for the player. Its message is the notice's English, which is all
/// that an error's report carries, so whoever shows the failure finds the notice again by that message.
class NoticeError : public Error {
public:
    explicit NoticeError(PlayerNotice notice);

    const PlayerNotice& notice() const { return _notice; }

    /// The notice of the latest such error whose English is the message; a notice without a key when there is none.
    static PlayerNotice find(std::string_view message);

private:
    PlayerNotice _notice;
};

} // namespace skyrowan
