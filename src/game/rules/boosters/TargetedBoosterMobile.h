#pragma once

#include "game/rules/boosters/BoosterMobile.h"

namespace skyrowan {

class FieldMobile;

/// A booster that the player arms from the panel and then aims at one chip of the field. None of them costs a move.
class TargetedBoosterMobile : public BoosterMobile {
public:
    /// Arms only while the field waits for a turn; the arming sound plays even when no input is taken.
    void activate(const TouchEvent* event = nullptr) override;
    /// Takes the aiming touch off every chip.
    void deactivate(const TouchEvent* event = nullptr) override;

protected:
    static FieldMobile& field();
    /// Plays one of the sounds of the display entry; an empty name is silence.
    static void playSoundOf(const std::string& name);

    void activateRespond() override;
    /// Whether the chip takes the aiming touch.
    virtual bool takesAim(const GameChip& chip) const = 0;
    void playUseSound() override { playSoundOf(boosterConfig().soundTouch); }
    void detachFrom(GameChip& chip);
    /// The seconds of the display entry's "data"."delay", never below 0.
    double dataDelay() const;

private:
    Listener aimingHandler();
};

} // namespace skyrowan
