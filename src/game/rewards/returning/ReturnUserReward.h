#pragma once

#include "game/ui/dialogs/DialogMobile.h"

#include <vector>

namespace skyrowan {

class ParticleFactory;

/// Boosters for a player who comes back: its view's holders fly out of the dialog in a spray of sparks, and the dialog
/// goes. It credits nothing itself.
class ReturnUserReward : public DialogMobile {
public:
    static constexpr int HOLDERS = 3;
    static constexpr double FLY_DELAY = 1.5;
    static constexpr double HIDE_DELAY = 1;
    static constexpr double PARTICLES_SCALE = 0.5;
    static constexpr double PARTICLES_TURN = -30;
    /// Where the holders fly, in shares of the stage.
    static constexpr double TARGET_X = 0.15;
    static constexpr double TARGET_Y = 0.05;

    void activate() override;
    void deactivate() override;

protected:
    void prepare(const Value& params) override;

private:
    static std::string holderName(int index);

    void createParticles();
    void getGift();
    void flyAnimation();
    void hideAnimation();
    void disposeParticles();

    std::vector<Ref<ParticleFactory>> _particles;
};

} // namespace skyrowan
