#pragma once

#include "engine/core/Event.h"
#include "game/board/Blockers.h"
#include "game/board/Generators.h"
#include "game/field/blockers/BlockerMobile.h"

#include <string>
#include <vector>

namespace skyrowan {

class ChipAnimation;

/// What the controller of the generators' step knows of one.
class IBlockerGeneratorStatic {
public:
    virtual bool isCharged() const = 0;
    virtual void startGeneration() = 0;

protected:
    ~IBlockerGeneratorStatic() = default;
};

/// The events between the generators and their controller; each is sent on the global bus.
struct BlockerGeneratorStaticEvent {
    /// Data: the generator.
    static constexpr auto ADD_ELEMENT = EventName{"blockerGeneratorStaticEventAddElement"};
    static constexpr auto ADD_ANIMATED_COUNT = EventName{"blockerGeneratorStaticEventAddAnimatedCount"};
    static constexpr auto REMOVE_ANIMATED_COUNT = EventName{"blockerGeneratorStaticEventRemoveAnimatedCount"};
};

/// A fixed blocker that matches beside it and blasts on it charge; charged, it sends pictures to the free balls
/// that the board chooses and puts the chip that the board names in each one's place as its picture arrives. The colour
/// generator paints balls in its colour, the booster kinds make special chips of them. What charges it is the board's
/// (`Generators::hit`, `Generators::chargeBy`), and the view shows the charges as it is told. It is never destroyed.
class BlockerGeneratorStatic : public BlockerMobile, public IBlockerGeneratorStatic, private Generators::Hands {
public:
    using Kind = Generators::Kind;
    using enum Generators::Kind;

    static constexpr std::string_view HELPER_TARGET_STATIC_GENERATOR = "ttg";
    static constexpr std::string_view HELPER_TARGET_STATIC_BOOSTER_GENERATOR = "ttgb";

    /// Data: the colour of a colour generator; the booster kinds ignore it.
    void construct(bool fromChild = false, int data = 1, Kind kind = COLOR);
    void blow() override;
    void destroy() override;

    bool isCharged() const override { return charges() <= 0; }
    void startGeneration() override;
    int charges() const override { return record().charges; }
    Kind kind() const { return _kind; }

protected:
    void addListeners() override;
    void removeListeners() override;
    void onBallBlow(BallMobile* ball) override;

private:
    /// The settings of the kind's family, or absent.
    const Value& cfg() const;
    double setting(std::string_view key) const;
    void showCharge(int left) override;
    void resetMemory();
    void generateBalls();
    void accept(BallMobile* ball, const Generators::Change& change);
    void runFlyAnimation(Ref<BallMobile> ball);
    std::string getFlyingChipTextureName(int ballColor) const;
    void reachTarget(Ref<BallMobile> ball, int oldColor);
    void endFlight();

    Kind _kind = COLOR;
    int _maxCharges = 0;
    int _generatedCount = 0;
    int _replaceCount = 0;
    Ref<ChipAnimation> _animation;
    Blockers::GeneratorMemory _memory;
};

} // namespace skyrowan
