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

FieldMobile& field() {
    return *context().level().field;
}

Grid<Chip*> balls() {
    return field().board->balls();
}

/// The views on the cells of the board's targets, which show them.
std::vector<Ref<GameChip>> viewsOf(const BombTargets::Targets& targets) {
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
    Ref<BallBombConfig>& read = context().one<ReadSettings>().entry;
    if (!read) {
        read = make<BallBombConfig>(Config::getAnimationConfig(CLASS.name()));
    }
    return read;
}

void BallBombMobile::construct(int colorId, std::string_view viewName) {
    BallMobile::construct(colorId, true);
    setColorId(Bombs::markerColor(Chance::random()));
    setType(ChipTypes::BOMB);
    context().get<Sounds>().playSound("sound_create_color");
    createViewController(viewName);
    if (const auto* controller = viewController()) {
        showSprite(controller->view());
    } else {
        showSprite(ImageManagerMobile::createImage(SubTexturesConfig::BALL_5XCOMB_TEXTURE));
    }
    _scope.listen(context().bus(), GameEvents::STATE_CHANGE, callback(this, &BallBombMobile::retryBlow));
    _scope.listen(context().bus(), GameEvents::GAME_INITIALIZED, callback(this, &BallBombMobile::onGameInitialized));
}

void BallBombMobile::destroy() {
    Bombs::release(_bomb);
    if (destroyed()) {
        return;
    }
    if (const auto controller = std::exchange(_viewController, nullptr)) {
        controller->destroy();
    }
    BallMobile::destroy();
    _scope.cancel();
    if (context().level().field) {
        Bombs::holdField(_bomb, false);
        blowHiddenBalls();
    }
}

void BallBombMobile::remove() {
    if (Bombs::leave(_bomb)) {
        return;
    }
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
        Callback<>{leave}();
    }
}

// The view

void BallBombMobile::createViewController(std::string_view viewName) {
    // The looks of its sparks are read as the first bomb's view is made.
    config();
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
        const bool isControlled = viewController() && viewController()->view() == old.get();
        old->removeFromParent(!isControlled);
    }
    showSprite(view);
}

Ref<Texture> BallBombMobile::texture() const {
    return ImageManagerMobile::getTexture(SubTexturesConfig::BALL_5XCOMB_TEXTURE);
}

void BallBombMobile::startMoveHandler() {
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
        animation->setCurrentAnimationName(loopName);
        animation->playOnce(onceName);
    }
}

// Pairings

BallMobile::Pairing BallBombMobile::checkCombination(BallMobile* partner) {
    if (!partner || Pairings::isOut(record())) {
        return NOT_COMBINATED;
    }
    const Pairing answer = pairWith(partner, Pairings::effect(record(), partner->record(), !fromBooster()));
    context().bus().dispatch(GameEvents::TUTORIAL_STEP_COMPLETE);
    return answer;
}

BallMobile::Pairing BallBombMobile::pairWith(BallMobile* partner, const Pairings::Effect& effect) {
    if (!effect.pairs) {
        return NOT_COMBINATED;
    }
    context().get<Sounds>().playSound(std::string(effect.sound));
    switch (effect.sweep) {
    case Pairings::Sweep::COLOR:
        if (const auto second = Pairings::partnerMade(effect, partner->record())) {
            clearColorTwice(partner, *second);
        } else {
            clearColor(partner);
        }
        break;
    case Pairings::Sweep::FIELD:
        clearField(as<BallBombMobile>(partner));
        break;
    case Pairings::Sweep::CONVERSION:
        convertColor(partner);
        break;
    case Pairings::Sweep::NONE:
        break;
    }
    return effect.finishesMove ? BREAK_CHECKING : COMBINATED;
}

void BallBombMobile::clearColor(GameChip* blower) {
    TurnState::ofLevel().setState(GameStates::BUSY);
    context().get<Sounds>().playSound("sound_explosion_color");
    startSequence(Pairings::Sweep::COLOR,
                  {.blower = blower, .onComplete = callback(this, [this] { finish(Pairings::Sweep::COLOR); })});
}

void BallBombMobile::clearField(BallBombMobile* partner) {
    TurnState::ofLevel().setState(GameStates::BUSY);
    context().level().bombBlowing = true;
    startSequence(Pairings::Sweep::FIELD, {.blower = partner, .colored = false, .onComplete = callback(this, [this] {
                                                                                    finish(Pairings::Sweep::FIELD);
                                                                                })});
    Bombs::spendPartner(partner->record(), partner->_bomb);
    partner->remove();
}

void BallBombMobile::convertColor(BallMobile* partner) {
    startSequence(Pairings::Sweep::CONVERSION,
                  {.blower = partner, .fromBomb = false, .onComplete = callback(this, [this, chip = Ref(partner)] {
                                                             finish(Pairings::Sweep::CONVERSION, chip);
                                                         })});
}

void BallBombMobile::finish(Pairings::Sweep sweep, BallMobile* partner) {
    const Bombs::Finish does = Bombs::finish(sweep, _bomb);
    if (does.armsBomb) {
        activate();
    }
    remove();
    if (does.marksCell) {
        FieldMatchChecker::matrix().set(position(), colorId());
    }
    if (does.partnerGoes) {
        partner->activate();
        if (partner->isTaskAvailable()) {
            field().taskBallBlow(partner);
        }
        partner->remove();
    }
    if (does.deselects) {
        field().deselectBalls();
    }
    FieldMatchChecker::checkThreeInLineMobile(does.passFromSwap, false);
    if (does.endsFieldClear) {
        context().level().bombBlowing = false;
    }
    if (does.partnerGoes) {
        GameChipBlowManager::forceBlow(partner);
    }
}

void BallBombMobile::clearColorTwice(BallMobile* wrapped, const MadeChip& becomes) {
    const auto second = as<BallBombMobile>(ChipTypes::ballOf(becomes));
    second->replaceSprite(make<Image>(wrapped->texture()));
    clearColor(plainChipOf(wrapped->colorId()));
    wrapped->replaceBy(second, CLASS.name());
    second->activate();
    activate();
    field().deselectBalls();
}

// On its own

/// What the board's own blow of the bomb asks of its view.
class BallBombMobile::OwnHands final : public BombHands {
public:
    explicit OwnHands(BallBombMobile& bomb) : _bomb(&bomb) {}

    Bombs::Bomb& bomb() override { return _bomb->_bomb; }
    void fire(int color) override { _bomb->clearColor(plainChipOf(color)); }
    void go() override {
        context().get<Sounds>().playSound("sound_explosion_color");
        _bomb->remove();
    }

private:
    Ref<BallBombMobile> _bomb;
};

std::shared_ptr<BombHands> BallBombMobile::ownHands() {
    return std::make_shared<OwnHands>(*this);
}

void BallBombMobile::blow() {
    strikeOnBoard();
}

void BallBombMobile::onGameInitialized() {
    Bombs::ofLevel().count = 0;
    retryBlow();
}

void BallBombMobile::retryBlow() {
    if (Bombs::retries(_bomb)) {
        blow();
    }
}

// The sequence of hits

/// What the board asks of the bomb's view as its blast sets off its strikes and they reach their targets: the views on
/// the targets' cells show them, and the view of the bomb plays the blast.
class BallBombMobile::BlastHands final : public Bombs::BlastHands {
public:
    BlastHands(BallBombMobile& bomb, BombBlast shown)
        : _bomb(&bomb), _controller(bomb.viewController()), _shown(std::move(shown)), _timeline(field(), bomb) {}

    Timeline& timeline() override { return _timeline; }
    Bombs::Bomb& bomb() override { return _bomb->_bomb; }
    bool hasView() override { return _controller && _bomb->viewController() && context().level().field; }
    double actionSeconds() override { return _controller->stateSeconds(BallBombViewController::STATE_ACTION); }
    void playAction() override { _controller->setActionState(); }
    double blastStateSeconds(bool colored) override { return _controller->blastStateSeconds(colored); }
    void showBlast(const BombStrikes::Plan& plan) override { _controller->showBlast(_shown, plan); }
    void showFlight(std::size_t target) override { _controller->showFlight(_shown.targets[target], _shown); }
    void showDecoration(std::size_t target) override { _controller->showDecoration(_shown.targets[target]); }
    std::unique_ptr<Blows::Struck> struck(std::size_t target) override {
        return std::make_unique<StruckView>(*_shown.targets[target]);
    }
    void convert(std::size_t target, const Bombs::Conversion& conversion) override {
        convertTarget(as<BallMobile>(_shown.targets[target]), conversion);
    }
    void complete() override { _shown.onComplete(); }

private:
    Ref<BallBombMobile> _bomb;
    Ref<BallBombViewController> _controller;
    BombBlast _shown;
    FieldTimeline _timeline;
};

void BallBombMobile::startSequence(Pairings::Sweep sweep, BombBlast shown) {
    const Grid<Chip*> blockers = field().board->blockers();
    const BombTargets::Targets targets = BombTargets::of(sweep, balls(), blockers, record(), shown.blower->record());
    shown.targets = viewsOf(targets);
    Bombs::Blast blast{.targets = BombTargets::recordsOf(targets, balls(), blockers),
                       .bomb = position(),
                       .blower = &shown.blower->record(),
                       .rhythm = Bombs::rhythm(),
                       .blows = shown.fromBomb,
                       .colored = shown.colored,
                       .partnerType = shown.blower->type(),
                       .partnerColor = shown.blower->colorId()};
    Bombs::startBlast(record(), _bomb);
    // Its lightning reaches over its neighbours.
    setLayer();
    Bombs::setOff(std::move(blast), std::make_shared<BlastHands>(*this, std::move(shown)));
}

} // namespace skyrowan
