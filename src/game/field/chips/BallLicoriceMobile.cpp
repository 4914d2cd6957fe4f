/*
 * Shows a licorice and carries its hits to the board. Each blown ball is announced on the bus; if
 * the board's rule says that it hits this licorice, the strike goes to the board, which works back
 * on the view through `HitHands`. The chip's id is its number of layers, and the picture, the
 * animation's state and the length of a blow all follow from it. `destroy` ends its part in the
 * game by leaving the bus and `Spawns`, while `dispose` lets the animation go.
 */
#include "game/field/chips/BallLicoriceMobile.h"

#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "game/board/Spawns.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/chips/view/ChipAnimation.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/sound/Sounds.h"

namespace skyrowan {

namespace {

/// Far above the chips' colours, and different from one licorice to the next, so that no run takes it in.
constexpr double FIRST_COLOR = 100000;
constexpr double COLOR_RANGE = 10000;

/// Whether this game's configuration gives the licorice an animation, once asked.
struct AnimationLook {
    int check = ChipAnimation::ANIMATION_CONFIG_NOT_CHECKED;
};

} // namespace

// The reference writes the answer back into the context's record, so the configuration is looked
// up once and later licorices reuse the result, a missing one included.
bool BallLicoriceMobile::hasAnimation() {
    int& animationCheck = context().one<AnimationLook>().check;
    if (animationCheck == ChipAnimation::ANIMATION_CONFIG_NOT_CHECKED) {
        animationCheck = ChipAnimation::isConfigExists(std::string(ANIMATION_NAME))
                             ? ChipAnimation::ANIMATION_CONFIG_EXISTS
                             : ChipAnimation::ANIMATION_CONFIG_MISSING;
    }
    return animationCheck == ChipAnimation::ANIMATION_CONFIG_EXISTS;
}

void BallLicoriceMobile::construct(int layers, bool) {
    // The base class gets a drawn colour where a ball would pass its own; the layers go into the
    // id. With 3 layers the id is 3 and the clip is "blockerLicorice3".
    BallMobile::construct(toInt32(FIRST_COLOR + COLOR_RANGE * Chance::random()), true);
    context().bus().addEventListener(GameEvents::BALL_BLOWED, callback(this, &BallLicoriceMobile::onBallBlow));
    setAnimationType(ANIMATION_NAME);
    setId(layers);
    setType(ChipTypes::LICORICE);
    setClipName(std::string(CLIP_NAME) + std::to_string(layers));
    showSprite(ImageManagerMobile::createImage(clipName()), SIDE_MARGIN);
    setTypeId(GOAL_KEY);
    Spawns::ofLevel().joins(record());
    setTaskAvailable();
    if (hasAnimation()) {
        _animation = make<ChipAnimation>(std::string(ANIMATION_NAME));
        _animation->initialize(this, layers);
        _animation->setVisible(true);
    }
}

// `onBallBlow` and the board's hands can both end here. The early return keeps a second call from
// leaving `Spawns` again for a record that joined once.
void BallLicoriceMobile::destroy() {
    if (destroyed()) {
        return;
    }
    BallMobile::destroy();
    context().bus().removeEventListener(GameEvents::BALL_BLOWED, callback(this, &BallLicoriceMobile::onBallBlow));
    Spawns::ofLevel().leaves(record());
}

// The field is emptied before the release, so a repeated call finds nothing to release.
void BallLicoriceMobile::dispose() {
    if (_animation) {
        std::exchange(_animation, nullptr)->release();
    }
    BallMobile::dispose();
}

// Looks at the level only while the flag is off, so a flag that is on is not turned off here. A
// goal in either the locker or the boss conditions is enough.
void BallLicoriceMobile::setTaskAvailable() {
    const auto& level = context().flags().currentLevel;
    if (!isTaskAvailable() && level) {
        const bool isWanted = level->lockerConditions().has(GOAL_KEY) || level->bossModeConditions().has(GOAL_KEY);
        setIsTaskAvailable(isWanted);
    }
    BallMobile::setTaskAvailable();
}

// With 3 layers this is the picture of 2. The last layer has no lower picture to show, so 1 stays
// 1 and number 0 is not asked for.
Ref<Texture> BallLicoriceMobile::texture() const {
    return ImageManagerMobile::getTexture(std::string(CLIP_NAME) + std::to_string(std::max(layers() - 1, 1)));
}

// Uses the sprite's rest position rather than its current one; without a known rest it falls back
// to the plain chip's centre.
Point BallLicoriceMobile::centerPosition() const {
    const auto rest = posSprite();
    return rest ? Point{x(), y()} + *rest : GameChip::centerPosition();
}

// The animation object can exist before its view does, so actions wait for both.
bool BallLicoriceMobile::isAnimationReady() const {
    return _animation && _animation->isViewReady();
}

void BallLicoriceMobile::createIdleAnimation(const Value&) {
    if (isAnimationReady()) {
        _animation->doIdleAction(false);
    }
}

// Hits

class BallLicoriceMobile::HitHands final : public LicoriceHands {
public:
    // Holds a counted reference to the licorice, so the chip outlives its removal from the field
    // for as long as the board keeps these hands.
    explicit HitHands(BallLicoriceMobile& licorice) : _licorice(&licorice), _blow(licorice) {}

    Timeline& timeline() override { return context().level().field->timeline(); }
    double peelSeconds() override { return _licorice->blowLength(); }
    const Chip* cover() override {
        const auto blocker = _licorice->blocker();
        return blocker ? &blocker->record() : nullptr;
    }
    /// With no field, nothing holds it out of its cell.
    bool inGrid() override { return !context().level().field || _licorice->isInGrid(); }
    Blows::Hands& blowHands() override { return _blow; }
    void showHit() override { _licorice->setLayer(); }
    void showPeel() override {
        if (_licorice->isAnimationReady()) {
            _licorice->_animation->doBlowAction();
        }
    }
    // Needs only the animation object, not a ready view, unlike the peel above.
    void showLayers(int left) override {
        if (_licorice->_animation) {
            _licorice->_animation->setAnimIndex(left);
        }
    }
    void layerTaken() override { context().bus().dispatch(GameEvents::BLOCKER_BLOWED, _licorice.get()); }
    void crumble() override { context().get<Sounds>().playSound(DESTROY_SOUND); }
    void leaveGrid() override { _licorice->removeBallFromBallsMatrix(); }
    // Calls the base class by name on purpose: the licorice's own `remove` goes to
    // `Licorice::remove` with new hands, and would start the removal over instead of finishing it.
    void removeNow() override { _licorice->BallMobile::remove(); }
    void destroy() override { _licorice->destroy(); }

private:
    Ref<BallLicoriceMobile> _licorice;
    BlowHands _blow;
};

std::shared_ptr<LicoriceHands> BallLicoriceMobile::hitHands() {
    return std::make_shared<HitHands>(*this);
}

// A licorice that is no longer on the display list destroys itself at the next blown ball instead
// of taking the hit.
void BallLicoriceMobile::onBallBlow(BallMobile* removed) {
    if (!parent()) {
        destroy();
        return;
    }
    if (Licorice::isHitBy(record(), removed->record())) {
        blow();
    }
}

void BallLicoriceMobile::blow() {
    strikeOnBoard();
}

// Read for the present number of layers, so the answer changes once a layer is taken.
double BallLicoriceMobile::blowLength() const {
    return _animation ? _animation->blowLength(layers()) : 0;
}

// Removal

void BallLicoriceMobile::remove() {
    Licorice::remove(record(), hitHands());
}

void BallLicoriceMobile::animateRemove() {
    // A ready animation is just hidden, with no separate burst. Only a licorice without one asks
    // for the blow effect, and then only if its blow is to be shown.
    if (isAnimationReady()) {
        _animation->setVisible(false);
        return;
    }
    if (!playBlowAnimation()) {
        return;
    }
    requestBlowAnimation(std::string(ANIMATION_NAME), layers());
}

} // namespace skyrowan
