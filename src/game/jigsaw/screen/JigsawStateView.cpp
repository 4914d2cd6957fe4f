/*
 * Builds the jigsaw screen and takes it through its plays. `init` prepares goals, panels, layout
 * and blocks; `onAddToStage` then creates the field and starts the opening effects, whose end is
 * announced on the bus. When the game-initialized event arrives, the pieces are dealt into the two
 * zones, and once the deal's time has passed the level is announced as ready. `restart` repeats
 * the goals, the field and the deal on the same layout. Two scopes separate the lifetimes:
 * `_visit` lasts until disposal, while `_play` is also cancelled whenever a play starts over.
 */
#include "game/jigsaw/screen/JigsawStateView.h"

#include "engine/core/Numbers.h"
#include "engine/display/Image.h"
#include "engine/time/Clock.h"
#include "engine/time/DelayedCall.h"
#include "engine/time/SystemTime.h"
#include "foundation/Log.h"
#include "game/jigsaw/panels/JigsawSkipPurchase.h"
#include "game/jigsaw/panels/SkipJigsawPanelController.h"
#include "game/level/hud/BoostersPanel.h"
#include "game/level/screen/win/LevelWinInGameCustomAnimation.h"
#include "game/puzzle/JPField.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/display/DisposeUtil.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/layout/LayoutHelper.h"
#include "game/shell/states/State.h"
#include "game/shell/states/StateLayout.h"
#include "game/ui/panels/SettingsPanel.h"
#include "game/ui/panels/StatePanels.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr const char* JIGSAW_BLOCKS[] = {JigsawStateView::FIELD_BLOCK, JigsawStateView::SHUFFLE_ZONE_0,
                                         JigsawStateView::SHUFFLE_ZONE_1};
constexpr auto OPTIONAL_POSTFIX = "Optional";

} // namespace

void JigsawStateView::setState(State* state) {
    _state = state;
}

void JigsawStateView::init(Callback<> onComplete) {
    if (LevelInfo* level = context().flags().currentLevel) {
        GameTasksMobile::setGameTask(level);
    }
    _initComplete = std::move(onComplete);
    setIsInitialized(true);
    _isOnStage = false;
    StatePanels& hud = *panels();
    hud.addPanelController(make<SettingsPanel>());
    hud.addPanelController(make<JigsawBoostersPanel>());
    hud.addPanelController(make<SkipJigsawPanelController>());
    initLayout(_state.get(), context().flags().isOptionalLevel ? OPTIONAL_POSTFIX : "");
    createBlocks();
    EventDispatcher& bus = context().bus();
    _visit.listen(bus, GameEvents::ORIENTATION_CHANGED, callback(this, &JigsawStateView::onOrientationChanged));
    listenForStart();
    initQueueStepComplete();
}

void JigsawStateView::createBackground() {
    removeBackground();
    const Ref<Texture> texture = DisplayManager::getTexture(BACKGROUND_TEXTURE);
    if (!texture) {
        Log::warning("JigsawStateView - no texture", BACKGROUND_TEXTURE);
        return;
    }
    _background = make<Image>(texture);
    _background->setTouchable(false);
    addChildAt(_background, 0);
    fitBackground();
}

void JigsawStateView::fitBackground() {
    if (!_background || !_background->texture()) {
        return;
    }
    const double width = _background->texture()->width();
    const double height = _background->texture()->height();
    const double stageWidth = DisplayManager::stageWidth();
    const double stageHeight = DisplayManager::stageHeight();
    // The larger ratio covers both sides and lets one overflow evenly. A 1000 x 500 picture on an
    // 800 x 600 stage gives max(0.8, 1.2) = 1.2, so it becomes 1200 x 600 and is placed at x =
    // -200, y = 0.
    const double cover = std::max(stageWidth / width, stageHeight / height);
    _background->setScale(cover);
    _background->moveTo((stageWidth - width * cover) / 2, (stageHeight - height * cover) / 2);
}

void JigsawStateView::removeBackground() {
    if (const auto background = std::exchange(_background, nullptr)) {
        background->removeFromParent();
        background->dispose();
    }
}

void JigsawStateView::createBlocks() {
    for (const char* key : JIGSAW_BLOCKS) {
        // The state's layout is asked first. A key it lacks is built from its description and kept
        // in `_ownBlocks`, because the view must then dispose of it itself.
        Ref<LayoutBlock> block = layout() ? layout()->getChildBlock(key) : nullptr;
        if (const auto description = block ? nullptr : LayoutHelper::getBlockDescription(key);
            description && !description->name.empty()) {
            block = LayoutHelper::createScreenRelativeBlock(description);
            addChild(block);
            _ownBlocks.push_back(block);
        }
        if (block) {
            _blocks[key] = block->getChildBlock(0, LayoutBlock::DEEPEST);
        }
    }
}

// Null for a key that got no block, and callers have to expect it: `createField` then leaves the
// field unplaced.
LayoutBlock* JigsawStateView::block(std::string_view key) const {
    const auto found = _blocks.find(key);
    return found == _blocks.end() ? nullptr : found->second.get();
}

void JigsawStateView::onAddToStage() {
    // Being added again without a disposal in between ends here, so the field and its pieces
    // survive.
    if (std::exchange(_isOnStage, true)) {
        return;
    }
    createField();
    Log::log(fmt::format("JigsawStateView| add to stage| time : {}",
                         static_cast<double>(SystemTime::runningTime()) / MILLISECONDS_PER_SECOND));
    showStartStateEffects(callback(this, &JigsawStateView::onStartEffectsComplete));
}

void JigsawStateView::createField() {
    LevelInfo* level = context().flags().currentLevel;
    if (!level) {
        return;
    }
    _field = make<JPField>();
    _field->init(level->jigsawLevelSettings().get());
    if (LayoutBlock* fieldBlock = block(FIELD_BLOCK)) {
        fieldBlock->setElement(_field);
    }
}

void JigsawStateView::destroyField() {
    if (const auto field = std::exchange(_field, nullptr)) {
        field->removeFromParent();
        field->dispose();
    }
}

void JigsawStateView::onStartEffectsComplete() {
    // If the effects end after disposal has cleared the flag, nothing is announced.
    if (_isOnStage) {
        context().bus().dispatch(GameEvents::GAME_VIEW_INITIALIZED);
    }
}

void JigsawStateView::listenForStart() {
    // Cancelling first leaves a single listener and drops a ready call still pending from an
    // earlier play.
    _play.cancel();
    _play.listen(context().bus(), GameEvents::GAME_INITIALIZED, callback(this, &JigsawStateView::onGameInitialized));
}

void JigsawStateView::onGameInitialized() {
    // The listener goes before the deal, so a repeated event does not deal twice; the scope is
    // then free to hold the delayed call.
    _play.cancel();
    const double seconds = shuffle(false);
    const auto ready = [] {
        context().bus().dispatch(GameEvents::JIGSAW_LEVEL_READY);
        JigsawSkipPurchase::skipIfOwed();
    };
    // A deal of 0 seconds, as when there is no field, makes the level ready at once. Otherwise the
    // wait sits in `_play`, so a restart or disposal during it stops the announcement for a play
    // that is gone.
    if (seconds > 0) {
        _play.hold(Clock::main().delayCall(callback(this, ready), seconds));
    } else {
        ready();
    }
}

double JigsawStateView::shuffle(bool isInstant) {
    if (!_field) {
        return 0;
    }
    std::vector<DisplayObject*> zones;
    for (const char* key : {SHUFFLE_ZONE_0, SHUFFLE_ZONE_1}) {
        // A missing block still adds a null, which keeps the second zone at index 1.
        zones.push_back(block(key));
    }
    const double seconds = _field->shuffle(zones, isInstant);
    // The bounds check follows only the instant deal, the one made when the screen turns; for the
    // other, the caller waits out the returned seconds.
    if (isInstant) {
        _field->checkOutOfBounds();
    }
    return seconds;
}

void JigsawStateView::restart(Callback<> onComplete) {
    // Nothing of the old play may fire while its win and field are being taken down.
    _play.cancel();
    endWin();
    destroyField();
    if (LevelInfo* level = context().flags().currentLevel) {
        GameTasksMobile::setGameTask(level);
    }
    // Listening resumes before `onComplete`, so a start event sent in answer to it is heard.
    listenForStart();
    panels()->update();
    renewSkipPanel();
    createField();
    onComplete();
}

void JigsawStateView::renewSkipPanel() {
    auto* skip =
        dynamic_cast<SkipJigsawPanelController*>(panels()->getPanelController(SkipJigsawPanelController::PANEL_NAME));
    // Renewing activates the panel, so one that is absent, not allowed on this level or without a
    // view is left alone.
    if (skip && skip->isPanelAllowed() && skip->view()) {
        skip->renew();
    }
}

void JigsawStateView::updateOrientation(bool isLandscape) {
    fitBackground();
    // A requested orientation that differs from the manager's is passed on as an inversion. With
    // landscape requested while the manager reports portrait, `inverse` is true and `current`
    // false, so the base receives landscape.
    reorient(isLandscape != DisplayManager::isLandscapeOrientation());
}

void JigsawStateView::onOrientationChanged() {
    reorient(false);
}

void JigsawStateView::reorient(bool inverse) {
    const bool current = DisplayManager::isLandscapeOrientation();
    StateView::updateOrientation(inverse ? !current : current);
    // Dealt after the base has taken the new orientation, so that the zones are read as they stand
    // after the turn.
    shuffle(true);
}

void JigsawStateView::boosterApplied(BoosterMobile* booster) {
    if (!booster || !_field) {
        return;
    }
    if (booster->id() == BOOSTER_PREVIEW) {
        _field->showBoardTargetPreview();
    } else if (booster->id() == BOOSTER_EDGES) {
        _field->enableEdgePiecesMode();
    }
}

JPPiece* JigsawStateView::getRandomPiece() const {
    return _field ? _field->getRandomPiece() : nullptr;
}

void JigsawStateView::showWinAnimation(Callback<> onComplete) {
    // An earlier win is disposed of first, so the view holds at most one.
    endWin();
    _win = make<LevelWinInGameCustomAnimation>(WIN_ANIMATION_NAME);
    _win->setOnComplete(std::move(onComplete));
    _win->play();
    addChild(_win);
}

void JigsawStateView::endWin() {
    if (const auto win = std::exchange(_win, nullptr)) {
        win->dispose();
    }
}

void JigsawStateView::dispose() {
    // Both scopes go first, so that no bus event or delayed call they hold arrives while the parts
    // are taken down.
    _visit.cancel();
    _play.cancel();
    endWin();
    destroyField();
    removeBackground();
    // Only blocks made here are disposed of one by one; those in `_blocks` can belong to the
    // layout, so the map merely drops its references.
    for (const auto& own : _ownBlocks) {
        own->removeFromParent();
        own->dispose();
    }
    _ownBlocks.clear();
    _blocks.clear();
    ImageManagerMobile::clearPool();
    // The panels first, so that each lets go of its own view.
    removePanels();
    DisposeUtil::disposeSprite(this);
    StateView::dispose();
    removeChildren(0, -1, true);
    setIsInitialized(false);
    _isOnStage = false;
}

} // namespace skyrowan
