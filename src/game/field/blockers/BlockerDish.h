#pragma once

#include "game/board/Dishes.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/ICompositeChip.h"

#include <vector>

namespace skyrowan {

class BlockerDishComponent;
class DialogView;

/// A dish of eight slices over a square of 2 × 2 cells. The part on the top left cell holds the view and the record;
/// the other three pass their hits on to it. Which hit takes a slice, and what losing one does, is the board's rule
/// (`Dishes`); the view shows it as it is told.
class BlockerDish : public BlockerMobile, public ICompositeChip, private Dishes::Hands {
public:
    void construct();
    void blow() override;
    void destroy() override;
    Ref<Texture> texture() const override;

    const std::vector<GridPoint>& positions() const override { return _positions; }
    void setPositions(std::vector<GridPoint> positions) override { _positions = std::move(positions); }
    const std::vector<Ref<BlockerDishComponent>>& components() const { return _components; }
    int sliceLeft() const { return _dish.slicesLeft; }
    /// The parts' records, its own first.
    Dishes::Parts parts();

    void componentBlow(BlockerDishComponent* component);
    /// Clears the marks of all four parts.
    void componentBlowerChange();

protected:
    void addListeners() override;
    void removeListeners() override;
    void onBallBlow(BallMobile* ball) override;
    void animateRemove() override;
    void handToGoals() override;

private:
    /// Groups the dishes of the whole field into squares; the first dish to hear of the field's start runs it.
    static void concatAndCreateDishes();
    void initDish(const std::vector<Ref<BlockerDish>>& parts);
    void initView();
    void onGameStarted();
    void setInitialized();
    void blowPart();
    void removeSlice(int slice) override;

    std::vector<GridPoint> _positions;
    std::vector<Ref<BlockerDishComponent>> _components;
    Dishes::Dish _dish;
    Ref<DialogView> _view;
    bool _initialized = false;
};

/// One of the three cells of a dish that are not its main part.
class BlockerDishComponent : public BlockerMobile, public ICompositeChip {
public:
    void construct(BlockerDish* mainComponent);
    void blow() override;
    void setBlower(std::string_view type) override;
    const std::vector<GridPoint>& positions() const override;
    void setPositions(std::vector<GridPoint>) override {}
    BlockerDish* mainComponent() const { return _mainComponent.get(); }
    /// Stops listening, once the dish is gone.
    void detach() { removeListeners(); }

protected:
    void onBallBlow(BallMobile*) override {}

private:
    Weak<BlockerDish> _mainComponent;
};

} // namespace skyrowan
