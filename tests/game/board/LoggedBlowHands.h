#pragma once

#include "game/board/Blows.h"
#include "game/records/levelfiles/Grid.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// Notes in a log what the board's blow of a ball asks of its view, and keeps the match pass's marks.
class LoggedBlowHands final : public Blows::Hands {
public:
    LoggedBlowHands(std::vector<std::string>& log, Grid<int>& marks) : _log(log), _marks(marks) {}
    void hitCover(std::string_view blower) override { _log.push_back("cover hit by " + std::string(blower)); }
    void handOver() override { _log.push_back("handed over"); }
    Grid<int>& marks() override { return _marks; }

private:
    std::vector<std::string>& _log;
    Grid<int>& _marks;
};

} // namespace skyrowan
