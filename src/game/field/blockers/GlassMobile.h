#pragma once

#include "game/board/Glasses.h"
#include "game/field/match/FieldTimeline.h"
#include "game/field/model/GameChip.h"

#include <optional>

namespace skyrowan {

class BallMobile;

/// Glass under a cell's chip, of one to three layers; special glass covers hidden objects. A coloured ball that is
/// blown on it breaks it once, and a new glass with one layer less takes its place: the break is the board's
/// (`Glasses`), and the view sounds and shows it, flies the last plain layer to its goal and puts in the layer below.
class GlassMobile : public GameChip, private Glasses::Hands {
public:
    enum class Sort { Plain, Special };

    static constexpr std::string_view DESTROY_MODE_TARGET_GLASS = "tgl";
    static constexpr std::string_view HELPER_TARGET_SPECIAL_GLASS = "tsg";

    void construct(int layers = 1, Sort sort = Sort::Plain);
    void blow() override;
    /// The last special layer sends `SPECIAL_GLASS_BLOWED` with {"type", "position": the boxed `GridPoint`}.
    void destroy() override;
    void correctSize(double sideMargin = -1) override;
    Point centerPosition() const override;

    /// The number of layers.
    int typeGlass() const { return record().charges; }

protected:
    void setTaskAvailable() override;
    void animateRemove() override;

private:
    bool isLastSpecialLayer() const;
    void onBallBlow(BallMobile* ball);
    void showBreak(double delay) override;
    void flyToGoal() override;
    void change(int thinner) override;

    Sort _sort = Sort::Plain;
    /// The board's timeline, which keeps the layer until its break has given way to the layer below.
    std::optional<FieldTimeline> _timeline;
};

} // namespace skyrowan
