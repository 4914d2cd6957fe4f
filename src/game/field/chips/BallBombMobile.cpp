/*
 * Shows a colour bomb and carries out what the board's `Bombs` decides about it. For a pairing,
 * `checkCombination` gives the board a `Hands` that knows both chips; `ownHands` makes one without
 * a partner. When the board asks such a `Hands` for a blast, it gets a `BlastHands`, which ties
 * the targets' views to the bomb's view controller and lets the board play the blast step by step.
 * Both keep the bomb referenced while they live. Leaving is a separate path: `remove` holds the
 * field until the remove state's time is up, and `destroy` gives that hold back.
 */
#include "game/field/chips/BallBombMobile.h"

#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/board/BoardRecords.h"
#include "game/board/BombStrikes.h"
#include "game/board/BombTargets.h"
#include "game/board/Bombs.h"
#include "game/board/Pairings.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/chips/bomb/BallBombConfig.h"
#include "game/field/chips/bomb/BallBombViewControllerV3.h"
#include "game/field/chips/view/DialogViewLocked.h"
#include "game/field/effects/GameChipBlowManager.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/FieldTimeline.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/StruckView.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/assets/SubTexturesConfig.h"
#include "game/shell/sound/Sounds.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr auto BONE_ELEMENT = "animation";

// The level must have a field; `destroy` and `remove` check for one before they come here.
FieldMobile& field() {
    return *context().level().field;
}

/// The views on the cells of the board's targets, which show them.
std::vector<Ref<GameChip>> viewsOf(const BombTargets::Targets& targets) {
    // One view for each target in the same order, empty cells included, because `BlastHands` finds
    // a view by the target's index.
    std::vector<Ref<GameChip>> views;
    for (const Blasts::Target target : targets) {
        views.push_back(target.blocker ? Ref<GameChip>(field().blockers[target.cell])
                                       : Ref<GameChip>(field().balls[target.cell]));
    }
    return views;
}

/// Stands for a colour where a blast wants the chip that set it off.
Ref<GameChip> plainChipOf(int color) {
    const auto chip = make<GameChip>();
    chip->setType(ChipTypes::SIMPLE);
    chip->setColorId(color);
    return chip;
}

/// The target takes the chip that the board makes of it, unless it has gone.
void convertTarget(BallMobile* target, const Bombs::Conversion& conversion) {
    if (!conversion.converts) {
        return;
    }
    const Ref<BallMobile> special = ChipTypes::ballOf(conversion.becomes);
    // The old chip is handed to the goals before it is replaced, and the new one is activated only
    // once it has taken its place.
    if (conversion.handsOver) {
        field().taskBallBlow(target, false);
    }
    target->replaceBy(special, BallBombMobile::CLASS.name());
    special->activate();
}

/// Chips that a blast's view has hidden must not stay behind unseen.
void blowHiddenBalls() {
    for (const GridPoint point : field().balls.points()) {
        BallMobile* ball = field().balls[point];
        // Balls that are already blown are passed over, so none is struck a second time here.
        if (ball && ball->sprite() && !ball->sprite()->visible() && !ball->blowed()) {
            ball->strikeOnBoard();
        }
    }
}

/// The colour bombs' settings as this game read them first.
struct ReadSettings {
    Ref<BallBombConfig> entry;
};

} // namespace

const Ref<BallBombConfig>& BallBombMobile::config() {
    // Kept with the game's context, so the entry is read once and later calls share it.
    Ref<BallBombConfig>& read = context().one<ReadSettings>().entry;
    if (!read) {
        read = make<BallBombConfig>(Config::getAnimationConfig(CLASS.name()));
    }
    return read;
}

void BallBombMobile::construct(int colorId, std::string_view viewName) {
    BallMobile::construct(colorId, true);
    // The base gets the colour passed in, and a marker colour drawn by chance then takes its
    // place.
    setColorId(Bombs::markerColor(Chance::random()));
    setType(ChipTypes::BOMB);
    context().get<Sounds>().playSound("sound_create_color");
    createViewController(viewName);
    // With no controller, or one without a view, the bomb shows a plain picture instead.
    if (const auto* controller = viewController()) {
        showSprite(controller->view());
    } else {
        showSprite(ImageManagerMobile::createImage(SubTexturesConfig::BALL_5XCOMB_TEXTURE));
    }
    // Both listeners belong to `_scope`, which `destroy()` cancels.
    _scope.listen(context().bus(), GameEvents::STATE_CHANGE, callback(this, &BallBombMobile::retryBlow));
    _scope.listen(context().bus(), GameEvents::GAME_INITIALIZED, callback(this, &BallBombMobile::onGameInitialized));
}

void BallBombMobile::destroy() {
    // Runs on every call, while the steps below the check are skipped for a bomb that is already
    // destroyed.
    Bombs::release(_bomb);
    if (destroyed()) {
        return;
    }
    // The member is emptied first, so `viewController()` gives null while the controller is being
    // destroyed.
    if (const auto controller = std::exchange(_viewController, nullptr)) {
        controller->destroy();
    }
    BallMobile::destroy();
    _scope.cancel();
    if (context().level().field) {
        // `remove()` may have taken this hold, and its delayed step may not have run yet.
        Bombs::holdField(_bomb, false);
        blowHiddenBalls();
    }
}

void BallBombMobile::remove() {
    // When the board answers true, nothing further is done for this call.
    if (Bombs::leave(_bomb)) {
        return;
    }
    // Shared by both ways out: the chip leaves first, and only then is the hold on the field given
    // up.
    const auto leave = callback(this, [this] {
        BallMobile::remove();
        Bombs::holdField(_bomb, false);
    });
    if (_viewController) {
        // It leaves the board on the field's clock once its remove state's time is up, whatever its view does.
        Bombs::holdField(_bomb, true);
        if (context().level().field) {
            field().animationClock().delayCall(leave, _viewController->stateSeconds(ChipViewController::STATE_REMOVE));
        }
        _viewController->setRemoveState();
    } else {
        // With no controller there is no remove state to wait for, so the bomb leaves at once.
        Callback<>{leave}();
    }
}

// The view

void BallBombMobile::createViewController(std::string_view viewName) {
    // The looks of its sparks are read as the first bomb's view is made.
    config();
    // The index comes from the board's rhythm. Any value but 0, 1 or 2 is logged and leaves the
    // bomb without a controller, and `construct` then falls back on the picture.
    switch (const unsigned index = Bombs::rhythm().viewIndex) {
    case 0:
        _viewController = make<BallBombViewController>(this, viewName);
        break;
    case 1:
        _viewController = make<BallBombViewControllerV2>(this, viewName);
        break;
    case 2:
        _viewController = make<BallBombViewControllerV3>(this, viewName);
        break;
    default:
        Log::error(fmt::format("BallBombMobile | Invalid config.viewControllerIndex ({}). Check animationsConfig.json",
                               index));
    }
}

/// None unless it has a view.
BallBombViewController* BallBombMobile::viewController() const {
    return _viewController && _viewController->view() ? as<BallBombViewController>(_viewController) : nullptr;
}

void BallBombMobile::replaceSprite(Ref<DisplayObject> view) {
    if (const auto old = sprite()) {
        // The controller's own view is only taken off its parent and not disposed of, since the
        // controller still uses it; any other sprite is disposed of.
        const bool isControlled = viewController() && viewController()->view() == old.get();
        old->removeFromParent(!isControlled);
    }
    showSprite(view);
}

Ref<Texture> BallBombMobile::texture() const {
    return ImageManagerMobile::getTexture(SubTexturesConfig::BALL_5XCOMB_TEXTURE);
}

void BallBombMobile::startMoveHandler() {
    // The flag lets a jump start once, however often a move is reported, until `playEndFalling()`
    // clears it.
    if (!std::exchange(_isJumping, true)) {
        playJump("startJump", "flyJump");
    }
}

void BallBombMobile::playEndFalling() {
    _isJumping = false;
    playJump("stopJump", "idle");
}

void BallBombMobile::playJump(const std::string& onceName, const std::string& loopName) {
    IBoneAnimation* animation = viewController() ? viewController()->view()->getAnimationByName(BONE_ELEMENT) : nullptr;
    if (animation && !blowed()) {
        // The looping animation is named before the single one is played: a landing sets `idle`
        // and plays `stopJump` once. A blown bomb is left alone.
        animation->setCurrentAnimationName(loopName);
        animation->playOnce(onceName);
    }
}

// What the board asks of the views

/// What the board asks of the bomb's view, and of its partner's in a pairing, as it starts and ends the bomb's blasts:
/// the views of the chips on the board's cells, and those that the board makes, show what it tells.
class BallBombMobile::Hands final : public BombPairHands {
public:
    // `partner` is null for the bomb's own blow, so the methods that act on a partner are for
    // pairings only.
    Hands(BallBombMobile& bomb, BallMobile* partner) : _bomb(&bomb), _partner(partner) {}

    Bombs::Bomb& bomb() override { return _bomb->_bomb; }
    Grid<Chip*> balls() override { return field().board->balls(); }
    Grid<Chip*> blockers() override { return field().board->blockers(); }
    void sound(std::string_view name) override { context().get<Sounds>().playSound(std::string(name)); }
    const Chip& standIn(int color) override {
        // Kept in a member because the caller gets a reference to its record, and because `blast`
        // may show it as the blower.
        _standIn = plainChipOf(color);
        return _standIn->record();
    }
    std::shared_ptr<Bombs::BlastHands> blast(const BombTargets::Targets& targets, const Chip& blower, bool blows,
                                             bool colored, std::function<void()> then) override;
    void remove() override { _bomb->remove(); }
    Grid<int>& marks() override { return FieldMatchChecker::matrix(); }
    void matchPass(bool fromSwap) override { FieldMatchChecker::checkThreeInLineMobile(fromSwap, false); }

    // Holds only for a partner that is a colour bomb itself.
    Bombs::Bomb& partnerBomb() override { return as<BallBombMobile>(_partner)->_bomb; }
    // Makes the second bomb with the partner's picture and keeps it in `_second`. It is not on the
    // field until `putInSecond()` replaces the partner with it, so this call has to come first.
    Chip& makeSecond(const MadeChip& made) override {
        _second = as<BallBombMobile>(ChipTypes::ballOf(made));
        _second->replaceSprite(make<Image>(_partner->texture()));
        return _second->record();
    }
    void putInSecond() override { _partner->replaceBy(_second, CLASS.name()); }
    void removePartner() override { _partner->remove(); }
    void handOverPartner() override { field().taskBallBlow(_partner); }
    void firePartner() override { GameChipBlowManager::forceBlow(_partner); }
    void deselect() override { field().deselectBalls(); }

private:
    // These references keep the chips alive for as long as the board holds the hands, even after
    // they have left the field.
    Ref<BallBombMobile> _bomb;
    /// None for the bomb's own blow.
    Ref<BallMobile> _partner;
    Ref<GameChip> _standIn;
    Ref<BallBombMobile> _second;
};

std::shared_ptr<BombHands> BallBombMobile::ownHands() {
    return std::make_shared<Hands>(*this, nullptr);
}

// Pairings

BallMobile::Pairing BallBombMobile::checkCombination(BallMobile* partner) {
    if (!partner) {
        return NOT_COMBINATED;
    }
    // The board decides and starts the pairing in this one call; what follows only translates its
    // answer for the swap.
    const Pairings::Effect effect = Bombs::pair(record(), partner->record(), std::make_shared<Hands>(*this, partner));
    if (!effect.pairs) {
        return NOT_COMBINATED;
    }
    // A pairing that finishes the move gives `BREAK_CHECKING`, and any other gives `COMBINATED`.
    return effect.finishesMove ? BREAK_CHECKING : COMBINATED;
}

// On its own

void BallBombMobile::blow() {
    strikeOnBoard();
}

void BallBombMobile::onGameInitialized() {
    // Cleared before the retry, which may start a blow at once.
    Bombs::ofLevel().count = 0;
    retryBlow();
}

void BallBombMobile::retryBlow() {
    // Asked at every change of state, so a blow happens only when the board says that this bomb is
    // to try again.
    if (Bombs::retries(_bomb)) {
        blow();
    }
}

// The sequence of hits

/// What the board asks of the bomb's view as its blast sets off its strikes and they reach their targets: the views on
/// the targets' cells show them, and the view of the bomb plays the blast.
class BallBombMobile::BlastHands final : public Bombs::BlastHands {
public:
    // The controller is fetched once and kept, so it outlives the bomb's own reference to it.
    BlastHands(BallBombMobile& bomb, BombBlast shown)
        : _bomb(&bomb), _controller(bomb.viewController()), _shown(std::move(shown)), _timeline(field(), bomb) {}

    Timeline& timeline() override { return _timeline; }
    Bombs::Bomb& bomb() override { return _bomb->_bomb; }
    // Asks the bomb again besides the kept controller, because `destroy()` drops the bomb's own
    // while a blast may still be under way. The methods below that use the controller do not check
    // it themselves.
    bool hasView() override { return _controller && _bomb->viewController() && context().level().field; }
    double actionSeconds() override { return _controller->stateSeconds(BallBombViewController::STATE_ACTION); }
    void playAction() override { _controller->setActionState(); }
    double blastStateSeconds(bool colored) override { return _controller->blastStateSeconds(colored); }
    void showBlast(const BombStrikes::Plan& plan) override { _controller->showBlast(_shown, plan); }
    void showFlight(std::size_t target) override { _controller->showFlight(_shown.targets[target], _shown); }
    void showDecoration(std::size_t target) override { _controller->showDecoration(_shown.targets[target]); }
    // `target` is an index into the board's list of targets, which `viewsOf` has kept in order.
    std::unique_ptr<Blows::Struck> struck(std::size_t target) override {
        return std::make_unique<StruckView>(*_shown.targets[target]);
    }
    void convert(std::size_t target, const Bombs::Conversion& conversion) override {
        // Conversion is for targets that are balls, as the cast shows.
        convertTarget(as<BallMobile>(_shown.targets[target]), conversion);
    }
    void complete() override { _shown.onComplete(); }

private:
    Ref<BallBombMobile> _bomb;
    Ref<BallBombViewController> _controller;
    BombBlast _shown;
    FieldTimeline _timeline;
};

std::shared_ptr<Bombs::BlastHands> BallBombMobile::Hands::blast(const BombTargets::Targets& targets, const Chip& blower,
                                                                bool blows, bool colored, std::function<void()> then) {
    const bool isPartner = _partner && &_partner->record() == &blower;
    BombBlast shown{.blower = isPartner ? Ref<GameChip>(_partner) : _standIn,
                    .targets = viewsOf(targets),
                    .fromBomb = blows,
                    .colored = colored,
                    .onComplete = callback(_bomb, [then = std::move(then)] { then(); })};
    // Its lightning reaches over its neighbours.
    _bomb->setLayer();
    // The new hands take over the blast's data and have their own reference to the bomb, so they
    // do not depend on this object.
    return std::make_shared<BlastHands>(*_bomb, std::move(shown));
}

} // namespace skyrowan
