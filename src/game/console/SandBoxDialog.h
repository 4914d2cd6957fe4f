#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

class ParticleAnimationScene;
class Quad;

/// Previews a particle scene on a bone animation: S starts and stops it, R makes its emitters anew.
class SandBoxDialog : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::SandBoxDialog"};

protected:
    /// Throws when the view has no particle scene.
    void initializeView() override;
    void onHideComplete() override;

private:
    void onKeyDown(int keyCode);
    void toggleParticles();

    Ref<ParticleAnimationScene> _particles;
    /// Green while the particles play, red while they do not.
    Ref<Quad> _indicator;
    Scope _keys;
};

} // namespace skyrowan
