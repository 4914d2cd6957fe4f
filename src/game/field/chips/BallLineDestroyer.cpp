/*
 * Gives a line destroyer its look, its goal and the direction of its blast. The direction is fixed
 * in `construct`, and the view's name, the kind of firing and the blast's rotation all come from
 * it. The chip joins `Spawns` when built and leaves when its blast is prepared or when it is
 * destroyed.
 */
#include "game/field/chips/BallLineDestroyer.h"

#include "foundation/config/Config.h"
#include "game/board/Spawns.h"
#include "game/field/effects/blasts/BlowData.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/assets/IngameAnimationsConfig.h"
#include "game/ui/views/DialogView.h"

#include <numbers>
#include <optional>

namespace skyrowan {

namespace {

constexpr double VERTICAL_ROTATION = std::numbers::pi / 2;

/// How long the hits of a line's blast take, as this game read it from its configuration.
struct ReadHits {
    std::optional<double> seconds;
};

} // namespace

// `hits` refers to the context's own record, so a value read here serves the later calls too.
double BallLineDestroyer::hitsDelay() {
    std::optional<double>& hits = context().one<ReadHits>().seconds;
    if (!hits || DebugSwitches::isIntegrationMode()) {
        hits = BlastTimes::lineDestroyerHits(Config::getAnimationConfig(CONFIG_NAME));
    }
    return *hits;
}

void BallLineDestroyer::construct(int colorId, std::string_view type) {
    BlastingBall::construct(colorId, type);
    // Must come before the view is made, because the view's name depends on it. A horizontal one
    // of colour 3 uses the horizontal entry's name followed by "3".
    _isHorizontal = type == ChipTypes::LINE_DESTROYER_HORIZONTAL;
    showSprite(compositeView());
    setTypeId(GOAL_KEY);
    setTaskAvailable();
    Spawns::ofLevel().joins(record());
}

void BallLineDestroyer::destroy() {
    Spawns::ofLevel().leaves(record());
    BlastingBall::destroy();
}

std::string BallLineDestroyer::viewName() const {
    return animationViewName() + std::to_string(colorId());
}

std::string BallLineDestroyer::animationViewName() const {
    return _isHorizontal ? IngameAnimationsConfig::BALL_LINE_DESTROYER_H
                         : IngameAnimationsConfig::BALL_LINE_DESTROYER_V;
}

Ref<DisplayObject> BallLineDestroyer::compositeView() {
    return make<DialogView>(DialogView::configOf(viewName()));
}

// Only ever turns the flag on; without the goal in the locker conditions, what the base class
// decided stands.
void BallLineDestroyer::setTaskAvailable() {
    BallMobile::setTaskAvailable();
    const auto& level = context().flags().currentLevel;
    if (level && level->lockerConditions().has(GOAL_KEY)) {
        setIsTaskAvailable(true);
    }
}

Firings::Kind BallLineDestroyer::firingKind() const {
    return _isHorizontal ? Firings::Kind::LINE_DESTROYER_HORIZONTAL : Firings::Kind::LINE_DESTROYER_VERTICAL;
}

void BallLineDestroyer::dressBlast(BlowData& blast) {
    // Leaves already as the blast is dressed, not only at its destruction. `destroy` calls
    // `leaves` for the same record as well, so that call has to bear being repeated.
    Spawns::ofLevel().leaves(record());
    blast.rotation = _isHorizontal ? 0 : VERTICAL_ROTATION;
}

} // namespace skyrowan
