#pragma once

#include "game/board/HiddenObjects.h"
#include "game/field/model/GameChip.h"

#include <memory>
#include <vector>

namespace skyrowan {

/// A picture hidden under special glass on one or more cells; it flies to its goal and goes as the board tells it,
/// once the board finds the last of them bare (`HiddenObjects::bare`).
class SpecialRootChip : public GameChip, private HiddenObjects::Hands {
public:
    using Cells = std::shared_ptr<std::vector<GridPoint>>;

    static constexpr auto TEXTURE_PREFIX = "specialRootTexture";
    /// Keeps off the box's sides.
    static constexpr double PICTURE_MARGIN = 5.5;

    /// The cells are shared with the controller for an object of the map.
    void construct(Cells cells);
    void destroy() override;

    /// Forgets the cells that no special glass covers, which hide nothing (`HiddenObjects::forgetBare`).
    void forgetBare(const Grid<Chip*>& glasses);
    const std::vector<GridPoint>& remainingCells() const { return *_cells; }
    int boxWidth() const { return _boxWidth; }
    int boxHeight() const { return _boxHeight; }

protected:
    virtual std::string texturePrefix() const { return TEXTURE_PREFIX; }
    void scaleChip(DisplayObject* view, double margin) override;
    void showPicture();

private:
    void onGlassBlowed(const Value& data);
    void onLeftStage();
    void flyToGoal() override;
    void takeOff() override;

    Cells _cells;
    int _cellCount = 0;
    int _boxWidth = 0;
    int _boxHeight = 0;
};

/// The second kind, counted apart under "tsrc".
class SpecialRootCloneChip : public SpecialRootChip {
public:
    static constexpr auto CLONE_TEXTURE_PREFIX = "specialRootCloneTexture";

    void construct(Cells cells);

protected:
    std::string texturePrefix() const override { return CLONE_TEXTURE_PREFIX; }
};

} // namespace skyrowan
