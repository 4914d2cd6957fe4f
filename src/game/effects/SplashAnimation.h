#pragma once

#include "game/effects/IGameObjectAnimation.h"

namespace skyrowan {

/// The praise for a big move.
// TODO(effects): everything.
class SplashAnimation : public IGameObjectAnimation {
public:
    static int getComboIndex(int /*levelId*/, double /*count*/) { return -1; }
    void playCombo(int /*index*/) {}
    void play() override {}
    void setOnComplete(Callback<>) override {}
    void setDuration(double) override {}
    void updateLayout() {}
};

} // namespace skyrowan
