#pragma once

#include "game/board/Pies.h"
#include "game/field/blockers/BlockerCreamMobile.h"

#include <utility>
#include <vector>

namespace skyrowan {

class DialogView;
class TweenPackage;

/// A pie of one slice for each colour. A ball of a colour that is matched beside it, or a special chip that fires
/// there, collects that slice; a booster collects one at random. Once all are in, the pie waits for the field to rest
/// and then sends a drop to every occupied cell, nearer ones first, before it leaves the field; the board counts the
/// slices, decides what a hit and a slice do (`Pies::hit`, `Pies::takeSlice`), and plans and strikes the drops
/// (`Pies::finalBlast`, `Pies::fire`).
class BlockerPie5 : public BlockerCreamMobile, private Pies::Hands, private Pies::BlastHands {
public:
    void construct(bool fromChild = false);
    /// Only a booster's hit counts; blasts pass it by.
    void blow() override;
    Ref<Texture> texture() const override;
    void destroy() override;

    /// The colours still missing.
    const std::vector<int>& notCollectedColorIds() const { return _slices.missing; }
    int colorPartCount() const { return _partCount; }
    bool activated() const { return _slices.activated; }
    void blowPart(int colorId);

protected:
    void construct(bool fromChild, int partCount);
    void initAssets(int data) override;
    void onBallBlow(BallMobile* ball) override;
    void setBusyState() override;
    void setIdleState() override;
    void playSoundDie() override {}

private:
    const Value& cfg() const;
    double setting(std::string_view key) const;
    double setting(std::string_view group, std::string_view key) const;
    void initView();
    void showSlice(int colorId) override;
    void tellBlowing() override;
    void waitForRest() override;
    void flySlice(DisplayObject* slice, int colorId);
    void playParticle(int colorId);
    void onMoveEnd();
    void customBlow();
    void throwDrop(std::size_t index) override;
    int dropColor(double degrees, const GameChip* target) const;
    void mark(std::size_t index) override;
    void strike(std::size_t index) override;
    void pulse() override;
    void removeAfterPulse();
    void changeActiveCount(int by);

    int _partCount = 5;
    Pies::Slices _slices;
    bool _removeSlicesOnBlow = true;
    Ref<DialogView> _view;
    Ref<TweenPackage> _finalTween;
    std::vector<std::pair<double, double>> _particleColorsAngles;
    Pies::Blast _blast;
    /// What each drop of the final blast hits, kept until it has struck.
    std::vector<Ref<GameChip>> _targets;
};

/// The pie of six colours.
class BlockerPie6 : public BlockerPie5 {
public:
    void construct(bool fromChild = false) { BlockerPie5::construct(fromChild, 6); }
};

} // namespace skyrowan
