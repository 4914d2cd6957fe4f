/*
 * Runs blockers that take several hits, showing one picture for each number of charges. A Look
 * supplies what differs between the kinds, and the virtual look() picks it while initAssets runs.
 * A hit goes from blow to Wrappers::hit, which answers through showHit, tellLostCharge and go, and
 * the charges themselves are kept in the board's record. The cake and the gold bar change only the
 * look, the sounds and how the hit is shown.
 */
#include "game/field/blockers/BlockerWrapperMobile.h"

#include "engine/display/FrameClip.h"
#include "engine/display/Image.h"
#include "game/board/Blockers.h"
#include "game/board/Wrappers.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

// The number at the end is the count of frames that framesOf loads, so a picture has to exist for
// each charge up to it.
constexpr BlockerWrapperMobile::Look WRAPPER = {
    ChipTypes::WRAPPER, "tc", "L", "blockerWrapper", "BlockerWrapperMobile", "sound_blocker_wrapped_die", 5};
constexpr BlockerWrapperMobile::Look CAKE = {ChipTypes::WRAPPER_CLONE, "tcc", "Lc", "blockerWrapperCake",
                                             "BlockerWrapperClone",    "",    3};
constexpr BlockerWrapperMobile::Look GOLD_BAR = {
    ChipTypes::BLOCKER_GOLD_BAR, "tcg", "", "blockerGoldBar", "BlockerGoldBar", "sound_blocker_gold_bar_die", 3};
constexpr BlockerWrapperMobile::Look EMPTY_GOLD_BAR = {
    ChipTypes::BLOCKER_GOLD_BAR_EMPTY, "tce", "", "blockerGoldBarEmpty", "BlockerGoldBar",
    "sound_blocker_gold_bar_die",      3};

constexpr auto FLY_VIEW = "BlowBlockerWrapperMobileFlyTarget";
constexpr auto GOLD_BAR_PICTURE = "blockerGoldBartarget";

/// By name, so that other sprites that share the prefix (the goal icon, the cake) stay out.
Ref<FrameClip> framesOf(std::string_view prefix, int count) {
    // Frame 0 shows one charge: the prefix blockerWrapper with a count of 5 loads blockerWrapper1
    // to blockerWrapper5. The clip is paused because its frames are states to choose from, not an
    // animation.
    std::vector<Ref<Texture>> frames;
    for (int charges = 1; charges <= count; ++charges) {
        frames.push_back(ImageManagerMobile::getTexture(fmt::format("{}{}", prefix, charges)));
    }
    const auto clip = make<FrameClip>(frames);
    clip->pause();
    return clip;
}

} // namespace

// A subclass that passes false for isParent must call initAssets itself, as BlockerWrapperClone
// does. It should run once for each blocker, since it may add to the level's count.
void BlockerWrapperMobile::construct(bool fromChild, int data, bool isParent) {
    BlockerMobile::construct(fromChild, data);
    if (isParent) {
        initAssets(data);
    }
}

const BlockerWrapperMobile::Look& BlockerWrapperMobile::look() const {
    return WRAPPER;
}

void BlockerWrapperMobile::initAssets(int charges) {
    const Look& kind = look();
    setType(kind.type);
    setMap(kind.map);
    setTypeId(kind.typeId);
    setAnimationType(kind.animationType);
    _animation = framesOf(kind.framePrefix, kind.maxCharges);
    // The charges must be in the record and the clip must exist before the frame is chosen, as
    // showFrameOfCharges reads both.
    record().charges = charges;
    showFrameOfCharges();
    showSprite(_animation, 0);
    setTaskAvailable();
    if (Wrappers::joinsCount(kind.type)) {
        Wrappers::ofLevel().joins();
    }
}

// Only shrinks, and treats each side separately. In a cell 50 wide with a margin of 2, a picture
// 60 wide becomes 46, while one 40 wide keeps its size.
void BlockerWrapperMobile::correctSize(double sideMargin) {
    const auto& config = *FieldMobile::config();
    _animation->setWidth(std::min(_animation->width(), config.cellSizeX - 2 * sideMargin));
    _animation->setHeight(std::min(_animation->height(), config.cellSizeY - 2 * sideMargin));
    _animation->alignPivot();
    _animation->moveTo(std::floor(config.cellSizeX / 2), std::floor(config.cellSizeY / 2));
    // The fitted position and scale are stored as the ones to return to, so this comes after the
    // resizing.
    setPosSprite(Point{_animation->x(), _animation->y()});
    setOriginScale(_animation->scaleX());
}

Point BlockerWrapperMobile::centerPosition() const {
    return {x() + std::floor(_animation->width() / 2), y() + std::floor(_animation->height() / 2)};
}

// Gives the picture for one charge, whatever the blocker holds now; before the clip exists, the
// base decides.
Ref<Texture> BlockerWrapperMobile::texture() const {
    return _animation ? _animation->getFrameTexture(0) : BlockerMobile::texture();
}

void BlockerWrapperMobile::showFrameOfCharges() {
    // With five frames, 3 charges show frame 2, 0 charges stay on frame 0, and 7 charges stop at
    // frame 4.
    _animation->setCurrentFrame(std::clamp(charges() - 1, 0, _animation->numFrames() - 1));
}

void BlockerWrapperMobile::blow() {
    if (checkBlow()) {
        Wrappers::hit(record(), *this);
    }
}

// The count from before the hit is stored first, because the sound and the animation that follow
// may choose by it, and the record may no longer hold it.
void BlockerWrapperMobile::showHit(const Blockers::Charge& charge) {
    _chargesHit = charge.before;
    playSoundDie();
    animateRemove();
}

// The general event goes out for every lost charge, the task and flying events only for one that
// counts. The frame changes last.
void BlockerWrapperMobile::tellLostCharge(bool counted) {
    announce(GameEvents::BLOCKER_BLOWED);
    if (counted) {
        announce(GameEvents::BLOCKER_BLOWED_TASK);
        context().bus().dispatch(GameEvents::FLYING_BLOCKER_BLOWED, Value::map({{"type", typeId()}}));
    }
    showBlowFrame();
}

// The step that really removes the blocker; this class's own blow would register another hit
// instead.
void BlockerWrapperMobile::go() {
    BlockerMobile::blow();
}

void BlockerWrapperMobile::showBlowFrame() {
    showFrameOfCharges();
}

void BlockerWrapperMobile::animateRemove() {
    // BlockerPie5::strike switches this off for its targets, so a hit from a pie shows no
    // animation here.
    if (!playBlowAnimation()) {
        return;
    }
    GameChipBlowAnimationManager::createBlowAnimation(blowAnimationRequest(std::max(0, _chargesHit)));
}

void BlockerWrapperMobile::playSoundDie() {
    context().get<Sounds>().playSound(std::string(look().dieSound));
}

void BlockerWrapperMobile::playSoundFly() {
    context().get<Sounds>().playSound("sound_blocker_wrapped_fly");
}

// Not a plain getter: each call plays the flying sound and builds a new view. Without a
// configuration it returns null and stays silent.
Ref<DisplayObject> BlockerWrapperMobile::compositeView() {
    const Value config = DialogView::configOf(FLY_VIEW);
    if (!config) {
        return nullptr;
    }
    playSoundFly();
    const auto view = make<DialogView>(config);
    view->initalizeTweens();
    view->activateTweens();
    return view;
}

void BlockerWrapperMobile::destroy() {
    // Leaves the level's count while the record can still be read, before the base takes the
    // blocker down.
    Wrappers::ofLevel().leaves(record());
    BlockerMobile::destroy();
}

void BlockerWrapperClone::construct(bool fromChild, int data) {
    BlockerWrapperMobile::construct(fromChild, data, false);
    initAssets(data);
}

const BlockerWrapperMobile::Look& BlockerWrapperClone::look() const {
    return CAKE;
}

// Chooses by the charges held before the hit, not from the Look: 2 gives layer2, while 0 gives
// layer1 and 5 gives layer3.
void BlockerWrapperClone::playSoundDie() {
    static constexpr const char* BY_CHARGES[] = {"sound_blocker_static_layer1", "sound_blocker_static_layer2",
                                                 "sound_blocker_static_layer3"};
    context().get<Sounds>().playSound(BY_CHARGES[std::clamp(_chargesHit, 1, 3) - 1]);
}

// The cake is hidden once the animation is on the stage and returns with its new frame when that
// ends. With animations off, onBlowShown runs at once, so the frame still changes.
void BlockerWrapperClone::animateRemove() {
    auto request = blowAnimationRequest(std::max(0, _chargesHit));
    request.animContainer = context().level().field->layerBlockers;
    request.onAddToStage = callback(this, [this](DisplayObject*) { setVisible(false); });
    request.completeCallback = callback(this, [this](DisplayObject*) { onBlowShown(); });
    if (!playBlowAnimation()) {
        onBlowShown();
        return;
    }
    GameChipBlowAnimationManager::createBlowAnimation(request);
}

void BlockerWrapperClone::onBlowShown() {
    showFrameOfCharges();
    setVisible(true);
}

void BlockerGoldBar::construct(bool fromChild, int data, bool isEmpty) {
    // Set before the base is constructed, because initAssets calls look(), which reads it.
    _isEmpty = isEmpty;
    BlockerWrapperMobile::construct(fromChild, data, true);
}

const BlockerWrapperMobile::Look& BlockerGoldBar::look() const {
    return _isEmpty ? EMPTY_GOLD_BAR : GOLD_BAR;
}

// One fixed picture stands for full and empty bars alike, in place of a frame from the clip.
Ref<Texture> BlockerGoldBar::texture() const {
    return ImageManagerMobile::getTexture(GOLD_BAR_PICTURE);
}

} // namespace skyrowan
