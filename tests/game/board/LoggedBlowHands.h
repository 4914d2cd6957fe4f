#pragma once

#include "game/board/Blows.h"
#include "game/records/levelfiles/Grid.h"

#include <functional>
#include <memory>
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
    void showStruck() override { _log.push_back("shows its strike"); }
    Grid<int>& marks() override { return _marks; }

private:
    std::vector<std::string>& _log;
    Grid<int>& _marks;
};

/// Notes in the same log what a strike asks of the view of the chip that it reaches, on a board of records that it
/// reads as they stand.
class LoggedStruck final : public Blows::Struck {
public:
    LoggedStruck(std::vector<std::string>& log, Grid<int>& marks, const Grid<Chip*>& balls, const Grid<Chip*>& blockers)
        : _log(log), _marks(marks), _balls(balls), _blockers(blockers) {}
    void mark(std::string_view blower) override { _log.push_back("marked by " + std::string(blower)); }
    void blow() override { _log.push_back("blown by its view"); }
    void fire() override {
        _log.push_back(firedAs);
        if (firing) {
            firing();
        }
    }
    std::unique_ptr<Blows::Hands> ballHands() override { return std::make_unique<LoggedBlowHands>(_log, _marks); }
    std::shared_ptr<LicoriceHands> licoriceHands() override { return licorice; }
    std::shared_ptr<BombHands> bombHands() override { return bomb; }
    Grid<Chip*> balls() override { return _balls; }
    Grid<Chip*> blockers() override { return _blockers; }

    /// What a licorice's hit asks of its view, where one shows it.
    std::shared_ptr<LicoriceHands> licorice;
    /// What a colour bomb's own blow asks of its view, where one shows it.
    std::shared_ptr<BombHands> bomb;
    /// How its firing is logged, and what it does on the board.
    std::string firedAs = "fired";
    std::function<void()> firing;

private:
    std::vector<std::string>& _log;
    Grid<int>& _marks;
    const Grid<Chip*>& _balls;
    const Grid<Chip*>& _blockers;
};

} // namespace skyrowan
