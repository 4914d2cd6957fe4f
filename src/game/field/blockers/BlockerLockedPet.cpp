/*
 * Shows a pet's cage and carries out the hits that `Pets::hit` works through on the blocker's
 * timeline. The hits left live in the record's `charges`, and the view's state is always taken
 * from them. The board calls back for the sounds, the flight to the goals, the blow and the new
 * state, and at the end for `go`, which hands over to the common removal in `BlockerMobile`.
 */
#include "game/field/blockers/BlockerLockedPet.h"

#include "engine/display/Image.h"
#include "foundation/config/Config.h"
#include "game/board/Blockers.h"
#include "game/field/chips/view/ChipAnimation.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

namespace {

constexpr auto GOAL_VIEW = "BlockerLockedPetTaskView";
// Serves as animation type, as entry for the flight to the goals and, with the look added, as the
// view's configuration: look 3 gives "BlockerLockedPet3".
constexpr auto CLASS_ENTRY = "BlockerLockedPet";

} // namespace

void BlockerLockedPet::construct(bool fromChild, int data) {
    BlockerMobile::construct(fromChild, data);
    record().charges = Blockers::PET_HITS;
    setColorId(data);
    setType(ChipTypes::LOCKED_PETS);
    setTypeId("tlp");
    setAnimationType(CLASS_ENTRY);
    showSprite(ImageManagerMobile::createImage(fmt::format("blockerLockedPetStart{}", data)));
    // The base's `construct` asked this before the type id was set, so it is asked again here.
    setTask();
    initAnimation();
}

void BlockerLockedPet::setTask() {
    const auto& level = context().flags().currentLevel;
    if (level && !typeId().empty() && level->lockerConditions().has(typeId())) {
        setIsTaskAvailable(true);
    }
}

// Needs the colour id and the charges set first. A look without a configuration keeps its plain
// picture, and `_animation` stays null.
void BlockerLockedPet::initAnimation() {
    const std::string name = fmt::format("{}{}", CLASS_ENTRY, colorId());
    if (!ChipAnimation::isConfigExists(name)) {
        return;
    }
    _animation = make<ChipLockedPetAnimation>(name);
    _animation->initialize(this, hitsLeft());
    _animation->setVisible(true);
}

// Differs from the picture on the field, which has "Start" in its name.
Ref<Texture> BlockerLockedPet::texture() const {
    return ImageManagerMobile::getTexture(fmt::format("blockerLockedPet{}", colorId()));
}

void BlockerLockedPet::blow() {
    if (context().level().field) {
        Pets::hit(record(), timeline(), *this);
    }
}

void BlockerLockedPet::flyToGoal() {
    context().level().field->taskBlockerBlow(this, getFlyChipConfig(CLASS_ENTRY, true).get());
}

// Must read the length before the state changes, as it depends on the hits left. Without a view
// the blow lasts 0 seconds.
double BlockerLockedPet::blowAnimation() {
    // The hit takes what its blow lasts on the board's clock, whatever the view does meanwhile.
    const double seconds = _animation ? _animation->blowLength(hitsLeft()) : 0;
    if (_animation && _animation->isViewReady()) {
        _animation->doBlowAction(callback(this, &BlockerLockedPet::showState));
    }
    return seconds;
}

// Also runs as a blow's callback, by which time the pet may have been removed.
void BlockerLockedPet::showState() {
    if (_animation && !removed()) {
        _animation->setAnimIndex(hitsLeft());
    }
}

void BlockerLockedPet::showHitsLeft() {
    // A blow still playing shows the new state as it ends.
    if (_animation && !_animation->isBlowAnimationPlaying()) {
        showState();
    }
}

// Calls the base by name: this class's own `blow` would begin another hit.
void BlockerLockedPet::go() {
    BlockerMobile::blow();
}

Ref<DisplayObject> BlockerLockedPet::compositeView() {
    const Value config = DialogView::configOf(GOAL_VIEW);
    const auto view = make<DialogView>(config);
    // An empty view is dropped before the busy state is set, since no removal would follow to undo
    // it.
    if (view->width() == 0 || view->height() == 0) {
        view->dispose();
        return nullptr;
    }
    // Raises the count of flying chips by one; the view's removal lowers it again.
    setBusyState();
    view->addEventListener(DisplayObject::REMOVED, callback(this, &BlockerLockedPet::setIdleState));
    return view;
}

void BlockerLockedPet::setBusyState() {
    changeFlyChipsCount(1);
}

void BlockerLockedPet::setIdleState() {
    changeFlyChipsCount(-1);
}

void BlockerLockedPet::playSoundPartDestroy() {
    context().get<Sounds>().playSound("sound_pet_part_destroy");
}

void BlockerLockedPet::playSoundDestroy() {
    context().get<Sounds>().playSound("sound_pet_destroy");
}

void BlockerLockedPet::destroy() {
    if (const auto animation = std::exchange(_animation, nullptr)) {
        animation->release();
    }
    BlockerMobile::destroy();
}

} // namespace skyrowan
