#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Scope.h"
#include "engine/core/Value.h"

#include <string>
#include <vector>

namespace skyrowan {

class BoosterMobile;
class DailyBonusMobile;
class DisplayObject;
class DisplayObjectContainer;
class IBoneAnimation;
class ParticleFactory;
class Tween;

/// The moving half of the daily wheel: its sectors, the turn that brings the drawn prize under the pointer, the prize
/// display, and the prize's flight to the balance after the claim.
///
/// The resting angle of sector i is s × (i − 0.5) + 4.5π + offset, and box i sits at 1.5π − s × (i − 0.5) in the
/// wheel, so every prize comes to rest with the same face towards the pointer.
class DailyBonusWheel : public Object {
public:
    static constexpr double DEFAULT_ROTATION_PERIOD = 1.5;
    /// Both phases take 1.5 periods for each full turn.
    static constexpr double TURN_PERIODS = 1.5;
    static constexpr double SPARK_EARLY_HIDE = 2.5;
    static constexpr double PRIZE_GROW_SECONDS = 0.4;
    static constexpr double FLIGHT_SECONDS = 1;
    static constexpr double FLIGHT_SCALE = 0.2;

    void construct(DailyBonusMobile* dialog);
    /// Lets go of the effects and the pointer, and cancels all that is pending.
    void release();

    /// The resting angle of a sector.
    double angleOf(int sector) const;
    double sectorAngle() const { return _sectorAngle; }
    /// The first phase's length, and the slowing phase's for one full turn.
    double turnSeconds() const { return TURN_PERIODS * _period; }

    void setup();
    void refreshSectors();
    void startTurn();
    void stopTurn(bool atOnce);
    void showPrize(bool atOnce);
    void bringBack();
    void flyPrize();
    void hidePrizeDescription();
    void playPersonageIdle();
    void hideSpark();
    void releaseSpark();
    void releasePointer();
    void hideFadeMask();
    void setPointerVisible(bool visible);
    /// Cancels all that is pending, for good.
    void cancel();

    bool hasTurnTween() const { return _turnTween.get() != nullptr; }

private:
    struct Scales {
        double x = 1;
        double y = 1;
    };

    DisplayObject* element(std::string_view name) const;
    void readSettings();
    void findPointer();
    void buildSectors();
    void buildSector(int index, const BoosterMobile* booster);
    void startEffects();
    void placeWheel();
    bool isJackpot(const BoosterMobile* booster) const;

    void playPersonageSpin();
    void startTurning();
    void beginSlowing();
    void continueTurn(double endAngle, bool wasFirstPhase, double progress);
    void onTurnEnd();
    void displayPrize(bool atOnce);
    void fillSlot(const BoosterMobile* booster);
    void hideWheel(bool atOnce);
    void endDisplay();
    void onFlightEnd();
    /// Lifts the prize above the title and the texts for its flight, without its count.
    void liftSlot(DisplayObject& slot);
    /// Puts the prize back where the next display expects it.
    void lowerSlot();
    void startSpinSequences();
    void pointerPlay(const std::string& name, Callback<> then = {});
    void shrink(DisplayObject* object, Scales& remembered, bool atOnce, Callback<> then = {});
    void delay(double seconds, Callback<> function);

    Weak<DailyBonusMobile> _dialog;

    // The display settings.
    double _startSpinDelay = 0;
    double _period = DEFAULT_ROTATION_PERIOD;
    bool _movedWheelArrow = true;
    bool _wheelStartRandomSector = false;
    double _prizeAngleOffset = 0;
    std::string _prizeTextPrefix;
    bool _hideWheelOnGetPrize = true;
    std::vector<std::string> _spinSequencesNames;
    std::vector<int> _jackpotItems;
    std::string _idleAnimName = "idle";
    std::string _spinAnimName = "spin";
    std::string _prizeAnimName = "jump";
    int _animCount = 1;
    double _animDelaySec = 0;

    Weak<DisplayObject> _wheelView;
    Weak<DisplayObject> _midElement;
    Weak<DisplayObject> _fadeMask;
    Ref<DisplayObject> _pointer;
    Weak<IBoneAnimation> _pointerAnimation;
    Weak<IBoneAnimation> _personage;
    Point _pointerBase;
    Point _slotPosition;
    Weak<DisplayObjectContainer> _slotHome;
    int _slotHomeIndex = 0;
    Scales _slotScale;
    Scales _wheelScale;
    Scales _midScale;
    Scales _pointerScale;
    double _slotWidth = 0;
    double _slotHeight = 0;
    double _sectorAngle = 0;
    Ref<Tween> _turnTween;
    double _turnEnd = 0;
    bool _isFirstPhase = false;
    double _slowingSeconds = 0;
    Ref<ParticleFactory> _radiance;
    Ref<ParticleFactory> _sparks;
    /// The delayed calls and tweens of the turn, the display and the flight.
    Scope _pending;
};

} // namespace skyrowan
