#include "game/field/chips/BallBombMobile.h"

#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/board/BombStrikes.h"
#include "game/board/BombTargets.h"
#include "game/board/Bombs.h"
#include "game/board/ChipGrid.h"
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
    return chipsOf(field().balls);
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
void convert(BallMobile* target, const Bombs::Conversion& conversion) {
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
    switch (const unsigned index = config()->viewControllerIndex) {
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

BombBlast BallBombMobile::sweep(Pairings::Sweep sweep, GameChip* partner) const {
    const Grid<Chip*> blockers = chipsOf(field().blockers);
    const BombTargets::Targets targets = BombTargets::of(sweep, balls(), blockers, record(), partner->record());
    return {
        .blower = partner, .records = BombTargets::recordsOf(targets, balls(), blockers), .targets = viewsOf(targets)};
}

void BallBombMobile::clearColor(GameChip* blower) {
    TurnState::ofLevel().setState(GameStates::BUSY);
    context().get<Sounds>().playSound("sound_explosion_color");
    BombBlast blast = sweep(Pairings::Sweep::COLOR, blower);
    blast.onComplete = callback(this, [this] { finish(Pairings::Sweep::COLOR); });
    startSequence(std::move(blast));
}

void BallBombMobile::clearField(BallBombMobile* partner) {
    TurnState::ofLevel().setState(GameStates::BUSY);
    context().level().bombBlowing = true;
    BombBlast blast = sweep(Pairings::Sweep::FIELD, partner);
    blast.colored = false;
    blast.onComplete = callback(this, [this] { finish(Pairings::Sweep::FIELD); });
    startSequence(std::move(blast));
    Bombs::spendPartner(partner->record(), partner->_bomb);
    partner->remove();
}

void BallBombMobile::convertColor(BallMobile* partner) {
    const auto convertOnHit = [type = partner->type(), color = partner->colorId(),
                               started = std::size_t{0}](GameChip* target, double delay) mutable {
        field().timeline().after(delay, [ball = Ref(as<BallMobile>(target)), type, color, nth = ++started] {
            convert(ball, Bombs::convert(ball->record(), type, color, nth));
        });
    };
    BombBlast blast = sweep(Pairings::Sweep::CONVERSION, partner);
    blast.fromBomb = false;
    blast.onComplete = callback(this, [this, chip = Ref(partner)] { finish(Pairings::Sweep::CONVERSION, chip); });
    startSequence(std::move(blast), callback(convertOnHit));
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

void BallBombMobile::blow() {
    const Bombs::Blow blow = Bombs::blow(record(), _bomb, balls());
    switch (blow.does) {
    case Bombs::Blow::Does::FIRES:
        clearColor(plainChipOf(blow.color));
        break;
    case Bombs::Blow::Does::GOES:
        // With no chip of a colour left to clear, the bomb still goes: the field waits for it to leave.
        context().get<Sounds>().playSound("sound_explosion_color");
        remove();
        break;
    default:
        break;
    }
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

/// What the board asks of the bomb's view as its blast sets off: the blast's targets are the view's, and their strikes
/// are set going through it.
class BallBombMobile::SetOffHands final : public Bombs::SetOffHands {
public:
    SetOffHands(BallBombMobile& bomb, BombBlast blast)
        : _bomb(&bomb), _controller(bomb.viewController()), _blast(std::move(blast)), _timeline(field(), bomb) {}

    Timeline& timeline() override { return _timeline; }
    bool hasView() override { return _controller != nullptr; }
    unsigned viewIndex() override { return config()->viewControllerIndex; }
    double actionSeconds() override { return _controller->stateSeconds(BallBombViewController::STATE_ACTION); }
    void playAction() override { _controller->setActionState(); }
    void strikeAtOnce(std::size_t target) override {
        _blast.onStartBlowTarget(_blast.targets[target], _blast.fromBomb, 0);
    }
    void strikeAsShown() override { _bomb->strikeTargets(_blast); }
    void complete() override { _blast.onComplete(); }

private:
    Ref<BallBombMobile> _bomb;
    Ref<BallBombViewController> _controller;
    BombBlast _blast;
    FieldTimeline _timeline;
};

/// What the board asks of the bomb's view as it sets going the plan of its strikes: each call holds the view and the
/// target that it shows, and the blast's end the bomb.
class BallBombMobile::StrikeHands final : public Bombs::StrikeHands {
public:
    StrikeHands(BallBombViewController& controller, const BombBlast& blast)
        : _controller(controller), _blast(blast), _timeline(field(), controller) {}

    Timeline& timeline() override { return _timeline; }
    std::function<void()> strikeOf(std::size_t target, bool ownBlow, double flight) override {
        // What a strike needs of the blast: its look and whom to tell.
        const BombBlast struck{
            .fromBomb = _blast.fromBomb, .colored = _blast.colored, .onStartBlowTarget = _blast.onStartBlowTarget};
        return [controller = Ref(&_controller), chip = _blast.targets[target], struck, ownBlow, flight] {
            if (ownBlow) {
                chip->blow();
                return;
            }
            controller->showFlight(chip, struck);
            struck.onStartBlowTarget(chip, struck.fromBomb, flight);
        };
    }
    std::function<void()> decorationOf(std::size_t target) override {
        return [controller = Ref(&_controller), chip = _blast.targets[target]] { controller->showDecoration(chip); };
    }
    std::function<void()> completion() override {
        return [complete = _blast.onComplete] { complete(); };
    }
    void showBlast(const BombStrikes::Plan& plan) override { _controller.showBlast(_blast, plan); }

private:
    BallBombViewController& _controller;
    const BombBlast& _blast;
    FieldTimeline _timeline;
};

void BallBombMobile::startSequence(BombBlast blast, TargetHook hook) {
    Bombs::startBlast(record(), _bomb);
    // Its lightning reaches over its neighbours.
    setLayer();

    blast.onStartBlowTarget = callback(this, [this, hook](GameChip* target, bool blows, double delay) {
        startTarget(target, blows, delay);
        hook(target, delay);
    });
    blast.onComplete = callback(this, [this, finish = blast.onComplete] {
        Bombs::endBlast(_bomb);
        finish();
    });

    const std::size_t targets = blast.targets.size();
    Bombs::setOff(_bomb, targets, std::make_shared<SetOffHands>(*this, std::move(blast)));
}

BombStrikes::Plan BallBombMobile::planStrikes(const BombBlast& blast, const BallBombViewController& view) const {
    if (const std::optional<BombStrikes::Scatter> scatter = view.scatter(blast.colored)) {
        const std::vector<const Chip*> targets(blast.records.begin(), blast.records.end());
        return BombStrikes::scattered(targets, blast.blower ? &blast.blower->record() : nullptr, blast.colored,
                                      *scatter);
    }
    std::vector<GridPoint> cells;
    for (const Chip* target : blast.records) {
        cells.push_back(target->position);
    }
    const BallBombConfig& rhythm = *config();
    return BombStrikes::plan(cells, position(), rhythm.stagger(blast.colored), rhythm.delay);
}

void BallBombMobile::strikeTargets(const BombBlast& blast) {
    BallBombViewController* controller = viewController();
    if (!controller || !context().level().field) {
        return;
    }
    StrikeHands hands(*controller, blast);
    Bombs::strikeAsPlanned(planStrikes(blast, *controller), hands);
}

void BallBombMobile::startTarget(GameChip* target, bool blows, double delay) {
    Bombs::aim(_bomb);
    FieldTimeline(field(), *this).after(delay, [this, chip = Ref(target), blows] { hitTarget(chip, blows); });
}

void BallBombMobile::hitTarget(GameChip* target, bool blows) {
    StruckView struck(*target);
    Bombs::strike(_bomb, target->record(), blows, struck);
}

} // namespace skyrowan
