#pragma once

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

/// A fixed blocker that matches beside it and blasts on it charge; charged, it sends pictures to the free balls
/// that the board chooses and puts the chip that the board names in each one's place as its picture arrives. The colour
/// generator paints balls in its colour, the booster kinds make special chips of them. What charges it and what its
/// discharge does are the board's (`Generators::hit`, `Generators::chargeBy`, `Generators::discharge`), and the view
/// shows the charges and the discharge, flies the pictures and puts in the chips as it is told. It is never destroyed.
class BlockerGeneratorStatic : public BlockerMobile,
                               public IBlockerGeneratorStatic,
                               private Generators::Hands,
                               private Generators::DischargeHands {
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
    class ShownFlight;

    /// The settings of the kind's family, or absent.
    const Value& cfg() const;
    double setting(std::string_view key) const;
    void showCharge(int left) override;
    void resetMemory();
    void showDischarge() override;
    std::vector<Chip*> freeBalls() const override;
    bool makesLine(const Chip& ball) const override;
    std::optional<Grid<Chip*>> balls() const override;
    std::shared_ptr<Generators::Flight> accept(const Chip& ball) override;
    void runFlyAnimation(const BallMobile& ball);
    std::string getFlyingChipTextureName(int ballColor) const;

    Kind _kind = COLOR;
    Generators::Settings _settings;
    Generators::Discharging _discharging;
    Ref<ChipAnimation> _animation;
    Blockers::GeneratorMemory _memory;
};

} // namespace skyrowan
