#pragma once

#include "game/board/Blows.h"

namespace skyrowan {

class GameChip;

/// What a strike asks of the view of the chip that it reaches on the field: the mark, which a dish's parts reckon
/// together, the blow of a kind that carries its own, a special chip's blast and what the board's blow of a ball asks
/// of its view.
class StruckView final : public Blows::Struck {
public:
    explicit StruckView(GameChip& view) : _view(view) {}

    void mark(std::string_view blower) override;
    void blow() override;
    void fire() override;
    std::unique_ptr<Blows::Hands> ballHands() override;
    std::shared_ptr<LicoriceHands> licoriceHands() override;
    std::shared_ptr<BombHands> bombHands() override;
    Grid<Chip*> balls() override;
    Grid<Chip*> blockers() override;

private:
    GameChip& _view;
};

} // namespace skyrowan
