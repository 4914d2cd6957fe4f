/*
 * Builds and runs the visible side of a level: background, panels, personages, field, flights and
 * the win presentation. Initialising lays out the screen, and the field is created when the view
 * first comes on stage. During play the state and the bus report scores, moves, stars and
 * boosters, which are handed on to the panels and personages. A restart takes the old level down
 * before it begins a new session, in which the field and the lights are made again. Delayed calls
 * are held by one scope, cancelled at each restart, and the orientation listener by another that
 * lasts until disposal.
 */
#include "game/level/screen/GameStateView.h"

#include "engine/core/Numbers.h"
#include "engine/display/Image.h"
#include "engine/time/Clock.h"
#include "engine/time/SystemTime.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/field/effects/LightAnimation.h"
#include "game/field/effects/SplashAnimation.h"
#include "game/field/match/FieldMobile.h"
#include "game/level/hud/BoosterOfferPanel.h"
#include "game/level/hud/BoostersPanel.h"
#include "game/level/hud/CrossPromoPanel.h"
#include "game/level/hud/GameHelpersPanel.h"
#include "game/level/hud/GameStartDecorationPanel.h"
#include "game/level/hud/GameTaskPanel.h"
#include "game/level/hud/MovesPanel.h"
#include "game/level/hud/PersonagePanel.h"
#include "game/level/hud/ScoresPanelController.h"
#include "game/level/hud/ScoresPanelControllerBL.h"
#include "game/level/personages/BoosterPersonage.h"
#include "game/level/personages/BossPersonage.h"
#include "game/level/personages/GamePersonageMobile.h"
#include "game/level/personages/LevelTargetAnimationMobile.h"
#include "game/level/screen/BoosterAnimationController.h"
#include "game/level/screen/ExplosionTween.h"
#include "game/level/screen/FlyingObject.h"
#include "game/level/screen/GameStateSubstrate.h"
#include "game/level/screen/LevelBackground.h"
#include "game/level/screen/boosterBoneAnimation/BoosterAnimationFactory.h"
#include "game/level/screen/boosterBoneAnimation/BoosterBoneAnimation.h"
#include "game/level/screen/win/WinPresentation.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/bosses/BossSplashAnimation.h"
#include "game/rules/farm/HelperUnlockPreviewController.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/layout/LayoutHelper.h"
#include "game/shell/layout/LayoutVars.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/states/State.h"
#include "game/shell/states/StateLayout.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shell/views/LightsDecorationsManager.h"
#include "game/tracking/SessionReports.h"
#include "game/tracking/Variables.h"
#include "game/ui/panels/SettingsPanel.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

constexpr auto SCORES_PANEL = "ScoresPanel";
constexpr auto TASK_PANEL = "GameTaskPanel";
constexpr auto MOVES_PANEL = "MovesPanel";
constexpr auto HELPERS_PANEL = "GameHelpersPanel";
constexpr auto DECORATION_PANEL = "GameStartDecorationPanel";
constexpr double HELPER_POPUP_DELAY = 2;
/// Below this many moves the level offers a booster.
constexpr int BOOSTER_OFFER_MOVES = 10;
constexpr auto CANDY_FLIGHT = "FlyingCandy";

constexpr const char* NAMED_BLOCKS[] = {
    LayoutHelper::FIELD_BLOCK,
    LayoutHelper::BOSS_BLOCK,
    LayoutHelper::PERSONAGE_BLOCK,
    LayoutHelper::SECONDARY_PERSONAGE_BLOCK,
    LayoutHelper::BOOSTER_PERSONAGE_BLOCK,
    LayoutHelper::LEVEL_TARGET_BLOCK,
    LayoutHelper::WIN_LIGHT_BLOCK,
    LayoutHelper::HELPER_ACTION_ANIMATION,
};

bool isBossLevel() {
    return GameStateView::levelHasTask(GameTasksMobile::TASK_FLAG_BOSS_TASK);
}

std::string layoutPostfix() {
    // Bonus is asked first, so a bonus level that also has a boss goal gets the bonus layout.
    if (context().flags().isBonusLevel) {
        return "BL";
    }
    return isBossLevel() ? "Boss" : "";
}

template <class Part>
void discard(Ref<Part>& part) {
    // The member is already null while the old part is being removed, so code run by the removal
    // cannot reach it through the view.
    if (const auto old = std::exchange(part, nullptr)) {
        old->removeFromParent(true);
    }
}

} // namespace

bool GameStateView::levelHasTask(int taskFlag) {
    // A level's type is a set of bits. Type 6 with flag 2 gives 2, so the goal is there; with flag
    // 1 it gives 0. Without a current level the answer is false.
    return context().flags().currentLevel && (context().flags().currentLevel->type() & taskFlag) != 0;
}

template <class Panel>
Panel* GameStateView::panel(std::string_view name) {
    return as<Panel>(panels()->getPanelController(name));
}

// Building and taking down

void GameStateView::setState(State* state) {
    _state = state;
}

// The state must have been set before, as the layout is built for it. The panels are registered
// ahead of the personages, which are looked up through them, and the named blocks need the
// finished layout to search in.
void GameStateView::init(Callback<> onComplete) {
    _boosterAnimationFactory = make<BoosterAnimationFactory>(this);
    setIsInitialized(true);
    // Cleared so that the next arrival on stage builds the field; later arrivals then skip it.
    _isOnStage = false;
    // The level about to be built has a session of its own, which its lights and its field are the first to join.
    context().beginLevel();
    LightAnimation::renew();
    renewBackground();
    registerPanels();
    initLayout(_state, layoutPostfix());
    createNamedBlocks();
    initPersonages();
    _animationLayer = make<Sprite>();
    _animationLayer->setTouchable(false);
    addChild(_animationLayer);
    renewSubstrate();
    FlyingObject::initTextures();
    _visit.listen(context().bus(), GameEvents::ORIENTATION_CHANGED,
                  callback(this, &GameStateView::onOrientationChanged));
    _initComplete = std::move(onComplete);
    initQueueStepComplete();
}

void GameStateView::registerPanels() {
    StatePanels& hud = *panels();
    if (context().flags().isBonusLevel) {
        hud.addPanelController(make<ScoresPanelControllerBL>());
    } else {
        hud.addPanelController(make<ScoresPanelController>());
    }
    hud.addPanelController(make<SettingsPanel>());
    hud.addPanelController(make<CrossPromoPanel>());
    hud.addPanelController(make<GameTaskPanel>());
    hud.addPanelController(make<MovesPanel>());
    hud.addPanelController(make<BoostersPanel>());
    // Kept for the last line below: whether the helpers panel is told of a start decoration
    // depends on this panel being allowed.
    const auto decoration = hud.addPanelController(make<GameStartDecorationPanel>());
    hud.addPanelController(make<MainPersonagePanel>());
    hud.addPanelController(make<SecondaryPersonagePanel>());
    hud.addPanelController(make<BossPersonagePanel>());
    hud.addPanelController(make<GameHelpersPanel>(HELPERS_PANEL, decoration->isPanelAllowed()));
}

void GameStateView::createNamedBlocks() {
    for (const char* key : NAMED_BLOCKS) {
        createNamedBlock(key);
    }
}

// A block of the layout is preferred. Only if it has none is one made from its description and
// added to the view itself. With neither, nothing is stored and the result is null.
LayoutBlock* GameStateView::createNamedBlock(const char* key) {
    Ref<LayoutBlock> block = layout()->getChildBlock(key);
    if (const auto description = block ? nullptr : LayoutHelper::getBlockDescription(key);
        description && !description->name.empty()) {
        block = LayoutHelper::createScreenRelativeBlock(description);
        addChild(block);
    }
    if (block) {
        // The innermost block is remembered, not the outer one, so whatever is put into a named
        // block lands at the bottom of its nesting.
        _blocks[key] = block->getChildBlock(0, LayoutBlock::DEEPEST);
    }
    return namedBlock(key);
}

LayoutBlock* GameStateView::namedBlock(std::string_view key) const {
    const auto found = _blocks.find(key);
    return found == _blocks.end() ? nullptr : found->second;
}

void GameStateView::renewBackground() {
    discard(_background);
    _background = make<LevelBackground>();
    // The background has to be child 0: the tint and the layout root are placed by fixed indexes
    // counted from it.
    addChildAt(_background, 0);
}

void GameStateView::renewSubstrate() {
    discard(_substrate);
    if (context().flags().isBonusLevel) {
        _substrate = make<GameStateSubstrate>();
        addChildAt(_substrate, 1);
    }
}

void GameStateView::initPersonages() {
    // This also runs on restart, so the splash of the previous play is switched off before another
    // one is made.
    if (const auto splash = std::exchange(_bossSplash, nullptr)) {
        splash->deactivate();
    }
    if (BossPersonage* boss = getBossPersonage()) {
        boss->setEpisodeId(context().flags().currentLevel->bossID());
        boss->init();
        const auto splash = make<BossSplashAnimation>();
        splash->init();
        splash->isAvailable() ? splash->activate() : splash->deactivate();
        // Only a splash that is in use is kept, so a null member means that there is nothing to
        // switch off later.
        _bossSplash = splash->isAvailable() ? splash : nullptr;
    }
    // The controller outlives a restart; it is made once and goes when the view is disposed.
    if (!_boosterAnimationController) {
        _boosterAnimationController = make<BoosterAnimationController>();
        _boosterAnimationController->init();
        _boosterAnimationController->activate();
    }
}

void GameStateView::onAddToStage() {
    if (ApplicationDataManager::isFirstLaunch()) {
        context().get<SessionReports>().loadingFunnel(Variables::LoadingSteps::LEVEL_LOADING_FINISH);
    }
    // The code below must run once per initialisation, or a second field and splash layer would be
    // made.
    if (std::exchange(_isOnStage, true)) {
        return;
    }
    context().level().globalLayerMobile = this;
    // Made before the field, which is handed this layer as the place for its splashes.
    _splashLayer = make<Sprite>();
    addChild(_splashLayer);
    createField();
    raiseOverField();
    Log::log(fmt::format("GameStateView| add to stage| time : {}",
                         static_cast<double>(SystemTime::runningTime()) / MILLISECONDS_PER_SECOND));
    showStartStateEffects(callback(this, &GameStateView::onStartEffectsComplete));
}

void GameStateView::createField() {
    // The state has told the player of a level that cannot be built.
    if (!context().flags().currentLevel || context().flags().currentLevel->findBuildProblem()) {
        return;
    }
    _gameField = make<FieldMobile>();
    // The session knows the field before it is generated, so code that runs during the generation
    // can look it up there.
    context().level().field = _gameField;
    _gameField->generateField();
    if (LayoutBlock* block = namedBlock(LayoutHelper::FIELD_BLOCK)) {
        block->setElement(_gameField);
    }
    // The view holds the field, so the field's function refers back weakly; a strong reference
    // would tie the two in a cycle and keep both alive.
    const Weak<GameStateView> self = this;
    _gameField->getTargetPosition = [self](const std::string& key, int taskFlag, const Value& meta) {
        return self->getTaskTargetPosition(key, taskFlag, meta);
    };
    _gameField->animateTargetTask =
        callback([goals = Weak(panel<GameTaskPanel>(TASK_PANEL))](const std::string& key) { goals->animateTask(key); });
    _gameField->splashLayer = _splashLayer;
    panel<MovesPanel>(MOVES_PANEL)->initViewElements();
}

void GameStateView::raiseOverField() {
    if (!layout() || !layout()->rootBlock()) {
        return;
    }
    const PanelController* decoration = panels() ? panels()->getPanelController(DECORATION_PANEL) : nullptr;
    const DialogView* view = decoration ? decoration->view().get() : nullptr;
    // The block around the decoration's view is moved, not the view alone. The external personage
    // follows and is put directly below the animation layer too, which places it over the
    // decoration.
    raiseOverField(view ? as<LayoutBlock>(view->parent()) : nullptr);
    raiseOverField(layout()->getChildBlock(LayoutHelper::EXTERNAL_PERSONAGE));
}

void GameStateView::raiseOverField(LayoutBlock* block) {
    if (!block) {
        return;
    }
    // The layout root lies at the screen's origin, so the block keeps its place on the screen.
    const Point origin = block->localToGlobal({0, 0});
    // Taking the animation layer's index pushes that layer up by one: with background, layout and
    // animation layer at 0, 1 and 2, the block gets 2 and the layer 3. Flights therefore stay
    // above the raised block.
    _animationLayer && _animationLayer->parent() == this ? addChildAt(block, getChildIndex(_animationLayer))
                                                         : addChild(block);
    const Point moved = block->localToGlobal({0, 0});
    // Cancels the jump caused by the new parent. If the block's origin was at 40 on the screen and
    // is at 30 after the move, its x grows by 10.
    block->moveTo(block->x() + origin.x - moved.x, block->y() + origin.y - moved.y);
}

// Does nothing without a field, so it can be called for a level that could not be built. The field
// is ended first, then taken out of its block and dropped, and the session's pointer is cleared
// last.
void GameStateView::destroyField() {
    if (!_gameField) {
        return;
    }
    _gameField->destroy();
    if (LayoutBlock* block = namedBlock(LayoutHelper::FIELD_BLOCK)) {
        block->removeElement();
    }
    discard(_gameField);
    context().level().field = nullptr;
}

void GameStateView::onStartEffectsComplete() {
    // Disposing clears this flag, so effects that end after it announce nothing and schedule no
    // popup.
    if (_isOnStage) {
        context().bus().dispatch(GameEvents::GAME_VIEW_INITIALIZED);
        scheduleHelperPopup();
    }
}

void GameStateView::scheduleHelperPopup() {
    const auto offerPopup = [this] {
        HelperUnlockPreviewController::showUnlockHelperPopup(callback(this, &GameStateView::onHelperPopupClosed));
    };
    // Held by the level's scope, so a restart or disposal during the delay cancels the popup of
    // the level that is gone.
    _level.hold(Clock::main().delayCall(callback(this, offerPopup), HELPER_POPUP_DELAY));
}

void GameStateView::onHelperPopupClosed() {
    if (auto* decoration = panel<GameStartDecorationPanel>(DECORATION_PANEL)) {
        decoration->startCustomViewTweensGroup("showPanels");
    }
    if (auto* helpers = panel<GameHelpersPanel>(HELPERS_PANEL)) {
        helpers->updateHelperStartStates();
    }
}

void GameStateView::restart(Callback<> onComplete) {
    // Delayed calls of the old play must stop first, or they could act on parts that are taken
    // down below.
    _level.cancel();
    renewBackground();
    if (GamePersonageMobile* heroine = getMainPersonage(); heroine && heroine->view()) {
        // The mask is taken off before the reset, so the heroine does not start the new play still
        // cut by it.
        heroine->view()->setMask(nullptr);
        heroine->reset();
    }
    if (const auto companion = std::exchange(_secondaryPersonage, nullptr)) {
        companion->release();
    }
    if (const auto target = std::exchange(_levelTarget, nullptr)) {
        target->release();
    }
    panel<ScoresPanelController>(SCORES_PANEL)->reset();
    destroyField();
    endWin();
    // The old lights are hidden while their session still stands. Once the new session has begun
    // and its lights are renewed, the same call would mean the new ones.
    LightAnimation::ofLevel().hide();
    // The level started in the place of the one that has just been taken down has a session of its own.
    context().beginLevel();
    context().level().globalLayerMobile = this;
    LightAnimation::renew();
    panels()->update();
    createField();
    raiseOverField();
    panel<GameTaskPanel>(TASK_PANEL)->update();
    // That has rebuilt the view which the two panels share.
    panel<MovesPanel>(MOVES_PANEL)->initViewElements();
    initPersonages();
    FlyingObject::initTextures();
    // The field, the panels and the personages are ready here, but the booster offer, the tint and
    // the popup are renewed only afterwards, so the caller must not count on those.
    onComplete();
    releaseBoosterOffer();
    renewSubstrate();
    scheduleHelperPopup();
}

void GameStateView::onOrientationChanged() {
    updateOrientation(DisplayManager::isLandscapeOrientation());
    if (_substrate) {
        // The substrate restores its own place only when it has a tint. This call covers the time
        // before the goals are met.
        _substrate->updateLayer();
    }
}

void GameStateView::updateOrientation(bool isLandscape) {
    // The splash layer used below exists only after the view has come on stage.
    if (!_isOnStage) {
        return;
    }
    _background->fit(isLandscape);
    if (_boosterOffer) {
        _boosterOffer->setIsLandscapeOrientation(isLandscape);
    }
    if (_gameField) {
        // The hint and the action animations are stopped before the layout is changed under them.
        _gameField->stopPulseHint(false);
        _gameField->stopGameActionsAnim();
    }
    StateView::updateOrientation(isLandscape);
    // That has put the layout on top; it belongs right above the background and its tint.
    if (layout() && layout()->rootBlock()) {
        // On a bonus level the background is 0 and the tint 1, so the root gets 2. On other levels
        // it follows the background at 1.
        setChildIndex(layout()->rootBlock(), _substrate ? 2 : 1);
    }
    // The layout pass has put the layout over the raised blocks, so they are lifted again.
    raiseOverField();
    for (const auto& child : _splashLayer->children()) {
        if (auto* splash = as<SplashAnimation>(child)) {
            splash->updateLayout();
        }
    }
    if (_win) {
        _win->updateOrientation(isLandscape);
    }
    if (_substrate) {
        _substrate->setIsLandscapeOrientation(isLandscape);
    }
}

void GameStateView::showStopStateEffects(Callback<> onComplete) {
    StateView::showStopStateEffects(std::move(onComplete));
    if (_win) {
        _win->removeStars();
    }
}

// Scopes are cancelled first, so no delayed call or orientation event meets a half-dismantled
// view. The win presentation and the field go next, while the layers and blocks they use are still
// there. The panels and the base class come after the view's own parts.
void GameStateView::dispose() {
    _level.cancel();
    _visit.cancel();
    endWin();
    destroyField();
    context().level().globalLayerMobile = nullptr;
    if (const auto controller = std::exchange(_boosterAnimationController, nullptr)) {
        controller->deactivate();
        controller->dispose();
    }
    if (const auto factory = std::exchange(_boosterAnimationFactory, nullptr)) {
        factory->destroy();
    }
    releaseBoosterPersonage();
    if (const auto companion = std::exchange(_secondaryPersonage, nullptr)) {
        companion->release();
    }
    releaseBoosterOffer();
    if (const auto splash = std::exchange(_bossSplash, nullptr)) {
        splash->deactivate();
    }
    discard(_background);
    discard(_substrate);
    discard(_animationLayer);
    discard(_splashLayer);
    // The remembered blocks are forgotten before the base class takes the view down, so a later
    // lookup gives null and not a block that is gone.
    _blocks.clear();
    LightAnimation::ofLevel().hide();
    context().one<LightsDecorationsManager>().clearLightsData();
    ImageManagerMobile::clearPool();
    panels()->remove();
    StateView::dispose();
    setIsInitialized(false);
    // Makes late orientation changes and start effects return early, and lets a new initialisation
    // build the field again.
    _isOnStage = false;
}

// What others ask

DisplayObjectContainer* GameStateView::specificContainer() {
    return _gameField ? static_cast<DisplayObjectContainer*>(_gameField) : this;
}

Rectangle GameStateView::getMoveTFPosition() {
    auto* moves = panel<MovesPanel>(MOVES_PANEL);
    return moves ? moves->getMovesCountTFPosition() : Rectangle();
}

// Looks for the place a collected goal flies to. On a boss level the boss is asked first; for a
// helper goal the helpers panel's answer takes its place. The goal panel is asked only if no
// target has been found by then.
std::optional<Rectangle> GameStateView::getTaskTargetPosition(const std::string& key, int taskFlag, const Value& meta) {
    std::optional<Rectangle> target;
    if (BossPersonage* boss = isBossLevel() ? getBossPersonage() : nullptr) {
        target = boss->getTaskTargetRect();
    }
    auto* helpers = panel<GameHelpersPanel>(HELPERS_PANEL);
    if (helpers && levelHasTask(GameTasksMobile::TASK_FLAG_GAME_HELPER_TASK) && GameTasksMobile::isHelperTask(key)) {
        target = helpers->getTargetPosition(key, taskFlag);
    }
    auto* goals = panel<GameTaskPanel>(TASK_PANEL);
    return target || !goals ? target : goals->getTargetPosition(key, taskFlag, meta);
}

std::optional<Rectangle> GameStateView::getHelperSlotPositionById(int helperId) {
    auto* helpers = panel<GameHelpersPanel>(HELPERS_PANEL);
    // The empty key and the missing goal flag leave the id alone to name the slot.
    return helpers ? helpers->getTargetPosition({}, FieldMobile::NO_TASK_FLAG, helperId) : std::nullopt;
}

void GameStateView::greetHelperAction() {
    if (GamePersonageMobile* heroine = getMainPersonage()) {
        heroine->helperActivate();
    }
}

DisplayObjectContainer* GameStateView::helperActionContainer() const {
    return namedBlock(LayoutHelper::HELPER_ACTION_ANIMATION);
}

template <class Personage>
Personage* GameStateView::personageOf(std::string_view panelName) {
    auto* owner = panel<PersonagePanel>(panelName);
    // A panel that is not allowed on this level counts as having no personage, so callers need to
    // test just for null.
    return owner && owner->isPanelAllowed() ? as<Personage>(owner->personage()) : nullptr;
}

GamePersonageMobile* GameStateView::getMainPersonage() {
    return personageOf<GamePersonageMobile>("MainPersonagePanel");
}

GamePersonageMobile* GameStateView::getSecondaryPersonage() {
    return personageOf<GamePersonageMobile>("SecondaryPersonagePanel");
}

BossPersonage* GameStateView::getBossPersonage() {
    return personageOf<BossPersonage>("BossPersonagePanel");
}

GamePersonageMobile* GameStateView::getReplacedBoosterPersonage() {
    // Landscape or a boss level picks the main personage. The secondary one is picked only on an
    // upright screen without a boss, and either may be null.
    return DisplayManager::isLandscapeOrientation() || isBossLevel() ? getMainPersonage() : getSecondaryPersonage();
}

// The running level

void GameStateView::starCollected(int starsCount) {
    context().bus().dispatch(GameEvents::COLLECT_STAR);
    // The result is not used; the call is made for its effect, before the current skin is read
    // below. Both personages then get the same skin.
    FlyingObject::getSkin();
    if (GamePersonageMobile* heroine = getMainPersonage()) {
        heroine->setCurrentSkin(FlyingObject::currentSkin());
        // The heroine decides when the candy leaves her: the flight starts from her callback, not
        // from here. The second callback lines the level target up with her.
        heroine->starCollected(callback(this, &GameStateView::flyCandy), callback(this, [this] { syncLevelTarget(); }));
    }
    if (_secondaryPersonage) {
        _secondaryPersonage->setCurrentSkin(FlyingObject::currentSkin());
    }
    if (auto* scores = panel<ScoresPanelController>(SCORES_PANEL)) {
        scores->setStarsCount(starsCount);
    }
    if (_levelTarget) {
        _levelTarget->starCollected(starsCount, callback(this, [this] { syncLevelTarget(); }));
    }
    if (_win) {
        _win->onStarCollected(starsCount);
    }
}

void GameStateView::flyCandy() {
    GamePersonageMobile* heroine = getMainPersonage();
    const std::optional<Point> start = heroine ? heroine->getFlyingObjectPoint() : std::nullopt;
    // The companion catches the candy, so without one there is no flight and no sound.
    if (!_secondaryPersonage) {
        return;
    }
    _secondaryPersonage->doAction();
    const std::optional<Point> end = _secondaryPersonage->getFlyingObjectPoint();
    const Ref<Image> candy = ImageManagerMobile::createImage(FlyingObject::currentDropItem());
    if (candy) {
        // The candy is drawn at the field's scale, so it matches the board it passes. Its pivot is
        // aligned so that it is moved by that point, not by its corner.
        candy->setScale(_gameField ? _gameField->scale() : 1);
        candy->alignPivot();
    }
    const Value settings = Config::getAnimationConfig(CANDY_FLIGHT);
    if (settings.has("catchDuration")) {
        // The catching animation starts after its own delay, independently of the flight. The
        // level's scope drops it if the level is restarted first.
        _level.hold(
            Clock::main().delayCall(callback(_secondaryPersonage.get(), &SecondaryGamePersonage::playGetStarStart),
                                    settings["catchDuration"].toNumber()));
    }
    // This is called even when the image or a point is missing. The flight is then skipped and the
    // sound plays at once.
    fly(start, end, candy, CANDY_FLIGHT, callback([] { context().get<Sounds>().playSound("sound_boy_eats_candy"); }));
}

void GameStateView::syncLevelTarget(bool both) {
    GamePersonageMobile* heroine = getMainPersonage();
    // Poses are set only when both views are ready; otherwise one would be reset alone and the two
    // would drift apart.
    if (!_levelTarget || !heroine || !heroine->isViewReady() || !_levelTarget->isViewReady()) {
        return;
    }
    if (both) {
        heroine->setViewToSetupPose();
    }
    _levelTarget->setViewToSetupPose();
}

void GameStateView::scoresChanged(int score) {
    if (auto* scores = panel<ScoresPanelController>(SCORES_PANEL)) {
        scores->setScoresCount(score);
    }
}

void GameStateView::movesCountChange(int moves) {
    updateBoosterOffer(moves);
    if (_win) {
        _win->onMovesChange(moves);
    }
}

void GameStateView::releaseBoosterOffer() {
    if (const auto panel = std::exchange(_boosterOffer, nullptr)) {
        panel->removeFromParent(true);
    }
}

void GameStateView::updateBoosterOffer(int moves) {
    // The limit itself still hides the offer: with 10 moves it is hidden, with 9 it is shown. Once
    // the end of the game has begun it is hidden at any count.
    if (moves >= BOOSTER_OFFER_MOVES || context().level().endGameInitialized) {
        if (_boosterOffer) {
            _boosterOffer->hide();
        }
        return;
    }
    if (!_boosterOffer) {
        // Its block is made with the first panel, as the shipped game builds none.
        LayoutBlock* block = namedBlock(LayoutHelper::BOOSTER_OFFER_BLOCK);
        if (!block && BoosterOfferPanel::isSwitchedOnHere()) {
            block = createNamedBlock(LayoutHelper::BOOSTER_OFFER_BLOCK);
        }
        // Creation may give no panel. The member then stays null, and the next change of the moves
        // tries again.
        _boosterOffer = BoosterOfferPanel::create(block ? static_cast<DisplayObjectContainer*>(block) : this);
    }
    if (_boosterOffer) {
        _boosterOffer->show();
    }
}

void GameStateView::boosterApplied() {
    if (GamePersonageMobile* heroine = getMainPersonage()) {
        heroine->boosterActivate();
    }
}

void GameStateView::flyBooster(BoosterMobile* booster) {
    if (!booster || !_boosterAnimationFactory) {
        return;
    }
    // Without a booster personage there is no start point, and the flight below then applies the
    // booster at once.
    const std::optional<Point> start = _boosterPersonage ? _boosterPersonage->getFlyingObjectPoint() : std::nullopt;
    const std::optional<Point> target = booster->getApplyPoint();
    // The factory needs a point, so a missing target becomes the origin here. The optional itself
    // is passed to the flight, which skips flying when it is empty.
    _boosterAnimationFactory->init(booster, target.value_or(Point{}));
    const Ref<BoosterBoneAnimation>& animation = _boosterAnimationFactory->animation();
    if (!_boosterAnimationFactory->needFlyingObject() || !animation) {
        return;
    }
    const Ref<DisplayObject> icon = booster->flyingIcon();
    if (icon && FieldMobile::config()) {
        // The icon is fitted to one cell of the board, so it covers its target when it lands.
        icon->setSize(FieldMobile::config()->cellSizeX, FieldMobile::config()->cellSizeY);
    }
    fly(start, target, icon, animation->animConfigKey(),
        callback(_boosterAnimationFactory.get(), &BoosterAnimationFactory::apply), true);
}

// Moves a view from one screen point to another over the animation layer, then reports the end.
// Boosters fly with the explosion tween, whose duration comes from the configuration; other things
// follow the curve that the configuration names.
void GameStateView::fly(std::optional<Point> start, std::optional<Point> end, const Ref<DisplayObject>& view,
                        const std::string& configName, Callback<> onComplete, bool isBooster) {
    if (!view || !start || !end || !_animationLayer) {
        // A missing view, point or layer skips only the picture. The caller's next step, such as
        // applying a booster, must still happen.
        onComplete();
        return;
    }
    // The points are given in screen coordinates, but the view becomes a child of the layer, so
    // both are converted to the layer's own.
    const Point from = _animationLayer->globalToLocal(*start);
    const Point to = _animationLayer->globalToLocal(*end);
    _animationLayer->addChild(view);
    view->moveTo(from.x, from.y);
    if (isBooster) {
        const double duration = Config::getAnimationConfig(configName)["flyDuration"].toNumber();
        make<ExplosionTween>(view)->startFly(from, to, duration, std::move(onComplete), true);
        return;
    }
    const auto flight = make<FlyingObject>(view, configName);
    flight->setStartPoint(from.x, from.y);
    flight->setEndPoint(to.x, to.y);
    // Set after both ends of the flight are known and before it starts.
    flight->setAngle();
    flight->startFly(true, callback([onComplete](DisplayObject*) { onComplete(); }));
}

void GameStateView::releaseBoosterPersonage() {
    if (const auto personage = std::exchange(_boosterPersonage, nullptr)) {
        personage->release();
    }
}

void GameStateView::showWinAnimation(Callback<> onComplete) {
    if (GamePersonageMobile* heroine = getMainPersonage()) {
        heroine->onWinGame();
    }
    if (_gameField) {
        _gameField->onLevelWin();
    }
    // A presentation left from an earlier win is disposed of before it is replaced.
    endWin();
    _win = make<WinPresentation>(this, namedBlock(LayoutHelper::WIN_LIGHT_BLOCK));
    if (auto* moves = panel<MovesPanel>(MOVES_PANEL)) {
        moves->levelCompleteHandler();
    }
    // Started last: the member is already set, so stars and moves that change during the
    // presentation reach it, and the moves panel has been told that the level is complete.
    _win->start(std::move(onComplete));
}

void GameStateView::endWin() {
    // The member is emptied before the disposal, so a second call does nothing and events that
    // arrive meanwhile find no presentation.
    if (const auto win = std::exchange(_win, nullptr)) {
        win->dispose();
    }
}

} // namespace skyrowan
