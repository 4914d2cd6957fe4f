#include "engine/host/PlayerNotice.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// An error may be thrown many times over, and only the last few can still be shown.
constexpr std::size_t MOST_KEPT = 16;

std::vector<PlayerNotice>& thrown() {
    static std::vector<PlayerNotice> all;
    return all;
}

} // namespace

NoticeError::NoticeError(PlayerNotice notice) : Error(notice.english), _notice(std::move(notice)) {
    auto& all = thrown();
    if (all.size() == MOST_KEPT) {
        all.erase(all.begin());
    }
    all.push_back(_notice);
}

PlayerNotice NoticeError::find(std::string_view message) {
    const auto& all = thrown();
    const auto found =
        std::find_if(all.rbegin(), all.rend(), [&](const PlayerNotice& notice) { return notice.english == message; });
    return found != all.rend() ? *found : PlayerNotice{{}, {}, std::string(message)};
}

} // namespace skyrowan
