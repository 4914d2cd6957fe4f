#pragma once

#include "game/board/Nets.h"
#include "game/field/blockers/BlockerMobile.h"

namespace skyrowan {

/// A net over a ball, which holds the ball in its cell until one hit takes the net away, as the board says (`Nets`);
/// the view shows each hit and goes as it is told. The net, the liana and its two look-alikes differ only in their
/// looks, sounds and goal keys.
class BlockerNetMobile : public BlockerMobile, private Nets::Hands {
public:
    enum Variant { NET, LIANA, LIANA_1, LIANA_2 };

    void construct(bool fromChild = false, Variant variant = NET);
    void blow() override;
    void destroy() override;

protected:
    /// Its picture, once its kind is set.
    void initAssets();
    void animateRemove() override;
    void playSoundDie();

private:
    void showHit() override;
    void go() override;

    Variant _variant = NET;
    std::string _netTextureName;
};

} // namespace skyrowan
