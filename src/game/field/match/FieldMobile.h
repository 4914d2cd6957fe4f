#pragma once

#include "engine/display/Sprite.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "game/field/match/FieldTimeline.h"
#include "game/field/model/FieldConfig.h"
#include "game/field/model/FieldGrids.h"
#include "game/session/FieldLog.h"
#include "game/ui/views/ElementPlace.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class BlockerGeneratorStaticController;
class FieldFlights;
class FieldFrame;
class FieldShiftManager;
class FieldShuffleHelperMobile;
class FlyingObjectConfig;
class GameActionsAnimationsManager;
class GroupAnimationManager;
class IdleTurn;
class PossibleMoves;
class SpecialRootController;
class TeleportController;
class TeleportMobile;
class TeleportPoint;
class TransporterController;
class TurnLoop;
class TweenConfig;
struct CreateManagerInfo;

/// The play field of one level: its grids and layers, and the front of the parts that move its turns along.
///
///     context().level().field = make<FieldMobile>();   // needs context().flags().currentLevel
///     context().level().field->generateField();
///     …
///     context().level().field->destroy();              // then remove it with disposal, and clear the level's field
class FieldMobile : public Sprite, public FieldGrids {
public:
    using Balls = std::vector<Ref<BallMobile>>;
    using Blockers = std::vector<Ref<BlockerMobile>>;
    /// Gets the object that flew.
    using FlightEnd = Callback<DisplayObject*>;

    static constexpr int NO_TASK_FLAG = -1;

    static const Ref<FieldConfig>& config() { return FieldConfig::ofGame(); }
    /// To the board's `FieldLog`.
    static void log(const auto&... values) { FieldLog::write(values...); }

    // These ask `context().level().field`. A ball is free when it rests, uncovered, and is no obstacle or drop item.
    static Balls getAllFreeBall();
    static Ref<BallMobile> getRandomFreeBallWithField(const Balls& exceptions = {});
    static Ref<BallMobile> getRandomFreeBallWithoutTransporter(const Balls& exceptions = {});
    static Blockers getBlockersByType(const Blockers& exceptions = {}, const std::vector<std::string_view>& types = {});

    void construct();
    /// Builds the current level and starts the first fall. Throws for a level that has a `findBuildProblem`.
    void generateField();
    void destroy();
    void disable() { destroy(); }
    void dispose() override;
    void onLevelWin();

    /// Runs all tweens and delayed calls of the level, and stops for good with it.
    Clock& animationClock();
    /// The board's timeline, on that clock: the waits of the board's rules are calls on it.
    Timeline& timeline();
    /// How many copies are flying to the goals; nothing waits for them.
    int flyChipsCount() const { return _flyChipsCount; }
    void setFlyChipsCount(int count) { _flyChipsCount = count; }
    /// No chip is moving (`TurnState::activeBallsCount`) and no copy flying.
    bool readyForCheckEndGame() const;

    // Placing and removing. Null is ignored.
    /// A chip that stands above the field goes to gravity instead.
    void addBall(GridPoint position, GameChip* chip);
    /// Gravity takes the record of a chip just spawned for the free cell, and lets its real ball fall in.
    void addSpawned(GridPoint position, BoardRecords::ChipShare spawned);
    void addBlocker(BlockerMobile* blocker);
    void addMarker(GameChip* marker);
    /// Files it as the blocker of its new cell, unless that has one. Its view stays where it is.
    void moveMarker(GameChip* marker, GridPoint position);
    void addStaticBorder(StaticBorder* border);
    void addGlass(GlassMobile* glass);
    void addTeleport(TeleportMobile* teleport, const std::string& key);
    void addCustomCreation(CreationCellMobile* spawnPoint);
    void removeGlass(GlassMobile* glass);
    /// Takes the blocker off the board for good and empties the given cells, whatever they hold; without any, the
    /// chip's own slot if it is still in it.
    void removeBlocker(BlockerMobile* blocker, const std::vector<GridPoint>& positions = {});
    void removeMarker(GameChip* marker, const std::vector<GridPoint>& positions = {});
    /// A ball of a shape shows itself gathering into the cell of the special chip that the shape makes.
    void slideIntoShape(BallMobile* ball, GridPoint target);
    void loadInGameAnimation(GameChip* chip);

    /// Runs a gravity pass now, or as soon as the state is `FALLING`.
    void tryShiftField();
    /// Does nothing in any other state.
    void runShiftField();

    // The turn; see `TurnLoop` and `IdleTurn`.
    bool swapBalls(BallMobile* ball1, BallMobile* ball2, bool cancelSwap = false);
    void cancelSwapBalls();
    void finishSwapBalls();
    void deselectBalls();
    void removeBalls(bool fromSwapBalls = true);
    void deleteBall(GridPoint position);
    void moveEnd(double ballsRemovedCount = 0);
    void checkReadyForTurn();
    bool checkPossibleMoves();
    Balls hintingBalls() const;
    void pulseHint();
    void stopPulseHint(bool clearTimers = true);
    void stopChipsTweens();
    void stopGameActionsAnim();

    // Goals and flights; see `FieldFlights`.
    void taskBallBlow(BallMobile* ball, bool needCollectSimple = true, FlyingObjectConfig* flyConfig = nullptr);
    void taskBlockerBlow(BlockerMobile* blocker, FlyingObjectConfig* flyConfig = nullptr);
    void taskMarkerBlow(GlassMobile* glass, FlyingObjectConfig* flyConfig = nullptr);
    void taskSpecialRootBlow(GameChip* root, FlyingObjectConfig* flyConfig = nullptr);
    void ballLeaves(BallMobile* ball);
    Ref<DisplayObject> getChipFlyingObject(GameChip* chip);
    void startFly(DisplayObject* copy, const std::string& key, int taskFlag = NO_TASK_FLAG, bool isSimpleBall = true,
                  bool saveSize = false, FlyingObjectConfig* flyConfig = nullptr, const Value& meta = {});
    void flyChips();
    void bossActionFly(DisplayObject* object, FlightEnd onEnd, Point end);
    /// Answers how long it flies: that long, or the field's flight where that is none.
    double actionFly(DisplayObject* object, FlightEnd onEnd, Point start, Point end, double seconds = 0);
    void spendMovesEffectFly(DisplayObject* object, FlightEnd onEnd, Point end, const TweenConfig* tween);
    void addMovesEffectFly(DisplayObject* object, FlightEnd onEnd, Point start, const TweenConfig* tween);
    void markerFly(DisplayObject* object, std::optional<Point> start, Point end, double seconds = 0,
                   Callback<> onComplete = {});

    // The place is that of the visible cells' top left corner, although the field scales around their centre.
    double x() const override { return Sprite::x() - pivotX() * scaleX(); }
    void setX(double x) override { Sprite::setX(x + pivotX() * scaleX()); }
    double y() const override { return Sprite::y() - pivotY() * scaleY(); }
    void setY(double y) override { Sprite::setY(y + pivotY() * scaleY()); }
    /// Of all cells, holes included.
    double width() const override;
    double height() const override;
    /// Of the cells that show, in the field's own units.
    double visibleWidth();
    double visibleHeight();
    /// The layout aligns the field by its visible size, which it reads by name.
    const Property* findProperty(std::string_view name) const override;
    /// On the stage; none outside the grid.
    std::optional<Rectangle> getCellBounds(int cellX, int cellY) const;

    const Ref<FieldShuffleHelperMobile>& shuffleHelper() const { return _shuffleHelper; }
    /// Empty before the first fall.
    const Ref<PossibleMoves>& possibleMoves() const { return _possibleMoves; }
    const Ref<SpecialRootController>& specialRootcontroller() const { return _specialRoots; }
    const Ref<GroupAnimationManager>& groupAnimations() const { return _groupAnimations; }

    // From the bottom to the top.
    /// None in a play that nobody sees (`Display::isUnseen`).
    Ref<FieldFrame> layerFieldFrame;
    Ref<Sprite> layerCells;
    Ref<Sprite> layerSpecialRoot;
    Ref<Sprite> layerGlasses;
    Ref<Sprite> layerBackground;
    Ref<Sprite> layerBalls;
    Ref<Sprite> layerBlockers;
    Ref<Sprite> layerBlockersStaticBorder;
    Ref<Sprite> layerBallsDecorations;
    Ref<Sprite> layerForeground;
    Ref<Sprite> layerFadeMask;

    /// The ends of pairs by their letters, and those that bridge gaps under keys of their own.
    std::map<std::string, Ref<TeleportMobile>> teleports;
    std::vector<Ref<TeleportPoint>> teleportPoints;
    /// The blow matrix of the last match pass that ran to its end; see `FieldMatchChecker::matrix`.
    std::shared_ptr<Grid<int>> matrix = std::make_shared<Grid<int>>();

    /// The balls of the swap in progress; the first is the one that the player moved.
    Ref<BallMobile> selectedBall1;
    Ref<BallMobile> selectedBall2;
    bool returnAfterSwapBalls = false;
    bool isSwapBallsAllowed = true;
    /// Holds back the events of a move's end.
    bool animationPlaying = false;
    /// The waves of removals in this move.
    int combo = 0;

    // Set by the level screen, and dropped at `destroy`. Rectangles are the stage's.
    std::function<std::optional<Rectangle>(const std::string& goalKey, int taskFlag, const Value& data)>
        getTargetPosition;
    /// The HUD's moves counter, which a spent move's flight leaves and an added one's lands on; its panel hands it.
    ElementPlace movesCounter;
    Callback<const std::string&> animateTargetTask;
    Weak<DisplayObjectContainer> splashLayer;

private:
    void createLayers();
    /// The level's score, and the idle timers begun anew.
    void resetParams();
    void initColorGenerator();
    CreateManagerInfo createManagerInfo();
    void createAnimationManagers();
    void correctPosition();
    void insertBooster();
    /// The board swapped two chips, or took a swap back.
    void soundSwap();
    void soundSwapTakenBack();
    void placeOnCell(GameChip* chip, Sprite* layer);
    void placeDecoration(GameChip* chip);

    void destroyParts();
    void destroyChips();
    void destroyCells();
    void destroyLayers();

    Ref<Clock> _clock;
    std::optional<FieldTimeline> _timeline;
    Ref<TurnLoop> _turn;
    Ref<IdleTurn> _idleTurn;
    Ref<FieldFlights> _flights;
    Ref<FieldShiftManager> _gravity;
    Ref<PossibleMoves> _possibleMoves;
    Ref<FieldShuffleHelperMobile> _shuffleHelper;
    Ref<TransporterController> _transporters;
    Ref<SpecialRootController> _specialRoots;
    Ref<TeleportController> _teleportPoints;
    Ref<BlockerGeneratorStaticController> _generators;
    Ref<GroupAnimationManager> _groupAnimations;
    Ref<GameActionsAnimationsManager> _reactions;
    std::optional<double> _visibleWidth;
    std::optional<double> _visibleHeight;
    int _flyChipsCount = 0;
    int _blockersStaticBorderCount = 0;
    bool _isDestroyed = false;
};

} // namespace skyrowan
