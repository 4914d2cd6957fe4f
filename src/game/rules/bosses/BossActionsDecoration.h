#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"

#include <vector>

namespace skyrowan {

class BossActionsConfig;
class DisplayObject;
class LayoutBlock;
class Quad;

/// Flies what a boss throws through a middle point of the screen, and dims all but the boss and the field meanwhile.
class BossActionsDecoration : public Object {
public:
    static constexpr auto FIELD_BLOCK = "field";
    static constexpr auto BOSS_BLOCK = "bossPersonagePanel";

    void construct(BossActionsConfig* config);
    /// Called as the first leg ends.
    void setActionAnimationCompleteHandler(Callback<> handler) { _actionAnimationCompleteHandler = std::move(handler); }
    /// Flies the picture to the target's place and then calls back, without the picture.
    void startActionFly(DisplayObject* view, DisplayObject* target, Callback<> onComplete);
    /// Takes a mask that is still shown away.
    void destroy();

private:
    /// An element lifted above the mask, and its block.
    struct Lifted {
        Ref<LayoutBlock> block;
        Ref<DisplayObject> element;
    };

    void flySecondLeg(Ref<DisplayObject> view, Ref<LayoutBlock> block, Point end, double endScale);
    void showMask();
    void hideMask();
    void liftAboveMask(const char* blockName);
    void removeMask();

    Ref<BossActionsConfig> _config;
    Callback<> _actionAnimationCompleteHandler;
    Ref<Quad> _mask;
    std::vector<Lifted> _lifted;
};

} // namespace skyrowan
