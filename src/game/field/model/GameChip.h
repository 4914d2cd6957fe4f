#pragma once

#include "engine/display/Sprite.h"
#include "game/board/BoardRecords.h"
#include "game/board/Chip.h"
#include "game/records/levelfiles/Grid.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

class ChipViewController;
class FlyingObjectConfig;
class GameChipDecoration;
class GameChipTopDecoration;
class Texture;

/// Anything that stands on the field: it lies at its cell's top left corner, with its main view centred in the cell.
class GameChip : public Sprite {
public:
    static constexpr int DEFAULT_COLOR_ID = Chip::DEFAULT_COLOR_ID;

    /// Provided, so that `make` does not clear the chip first: every member has its initialiser.
    GameChip() = default;

    /// The largest rectangle of the view's shape that fits a cell with that margin on each side.
    static Rectangle getCorrectRect(const DisplayObject* view, double margin = -1);

    /// The chip's kind carries out its blow, as the board tells it (`Blows::Struck::blow`, a cover's hit); anything
    /// else that strikes the chip strikes it on the board (`strikeOnBoard`).
    virtual void blow() {}
    /// Struck as any strike is, on the board (`Blows::strikeChip`), which decides what the chip's kind does and tells
    /// its view.
    void strikeOnBoard();
    /// Takes the chip off the display for good. It stays readable, `texture` included.
    virtual void destroy();
    /// Shows the chip going by its blow, as the board's blow has it go: its going (`removeView`), unless its kind
    /// shows none.
    virtual void blowView();
    virtual void createIdleAnimation(const Value& /*parameters*/ = {}) {}
    void createBlowAnimation(const Value& /*parameters*/ = {}, Callback<> /*onComplete*/ = {}) {}
    virtual int charges() const { return 0; }

    /// What the chip is and what has happened to it, which this view answers from.
    const Chip& record() const { return *_chip; }
    Chip& record() { return *_chip; }
    /// The record's share that the board holds where the chip stands.
    const BoardRecords::ChipShare& share() const { return _chip; }

    GridPoint position() const { return _chip->position; }
    /// Does not move the chip on the display.
    void setPosition(GridPoint position);
    /// The board moved the record to another cell: the view's decoration follows it there.
    void followPosition();
    /// The decoration follows these.
    void setX(double x) override;
    void setY(double y) override;
    /// In the field's coordinates.
    virtual Point centerPosition() const;
    /// Brings the chip to the top of its layer.
    void setLayer();

    /// The main view.
    virtual Ref<DisplayObject> sprite() const { return _sprite; }
    virtual void setSprite(Ref<DisplayObject> view) { _sprite = std::move(view); }
    /// A chip that had no main view takes the new one without adding it as a child.
    virtual void replaceSprite(Ref<DisplayObject> view);
    /// Fits the main view into the cell; a negative margin stands for the configured padding.
    virtual void correctSize(double sideMargin = -1);
    /// Puts the main view back as it was fitted.
    void reset();
    /// The fitted view's place and scale, from which its animations start.
    std::optional<Point> posSprite() const { return _posSprite; }
    void setPosSprite(std::optional<Point> place) { _posSprite = place; }
    double originScale() const { return _originScale; }
    void setOriginScale(double scale) { _originScale = scale; }

    /// What flies to the goal panel: the composite view if there is one, else an image of the texture.
    virtual Ref<DisplayObject> compositeView() { return nullptr; }
    virtual Ref<Texture> texture() const;

    /// An overlay on the field's decoration layer, which it joins only if the chip has a parent by then.
    const Ref<GameChipDecoration>& decoration() const { return _decoration; }
    void setDecoration(Ref<GameChipDecoration> decoration);
    /// The arrows of a special chip.
    const Ref<GameChipTopDecoration>& direction() const { return _direction; }
    void setDirection(Ref<GameChipTopDecoration> direction) { _direction = std::move(direction); }

    /// The number within the kind: a drop item's kind, a puzzle piece's index, a licorice's layers.
    int id() const { return _chip->id; }
    void setId(int value) { _chip->id = value; }
    /// 1 to 6; kinds that never match carry numbers far outside that.
    int colorId() const { return _chip->colorId; }
    void setColorId(int value) { _chip->colorId = value; }
    /// One of `ChipTypes`.
    const std::string& type() const { return _chip->type; }
    void setType(std::string_view text) { _chip->setType(text); }
    /// The goal key of the kind.
    const std::string& typeId() const { return _chip->typeId; }
    void setTypeId(std::string_view text) { _chip->typeId = text; }
    /// One of `IngameAnimationsConfig`.
    const std::string& animationType() const { return _animationType; }
    void setAnimationType(std::string_view text) { _animationType = text; }
    /// The map symbol, which some kinds note.
    const std::string& map() const { return _chip->map; }
    void setMap(std::string_view text) { _chip->map = text; }

    /// The type of whatever hit it.
    virtual std::string blower() const { return _chip->blower; }
    virtual void setBlower(std::string_view type) { _chip->blower = type; }
    /// Spawned, and not yet taken over by gravity.
    bool justCreated() const { return _chip->justCreated; }
    void setJustCreated(bool value) { _chip->justCreated = value; }
    /// The blasts that it has still to fire.
    unsigned blowsCount() const { return _chip->blowsCount; }
    void setBlowsCount(unsigned value) { _chip->blowsCount = value; }
    bool blowed() const { return _chip->blowed; }
    void setBlowed(bool value) { _chip->blowed = value; }
    double blowAnimDelay() const { return _blowAnimDelay; }
    void setBlowAnimDelay(double value) { _blowAnimDelay = value; }
    /// Its blow animation is still to be played.
    bool playBlowAnimation() const { return _playBlowAnimation; }
    void setPlayBlowAnimation(bool value) { _playBlowAnimation = value; }
    /// Armed: its own blast is still to be fired.
    bool fallAfterBlowComplete() const { return _chip->fallAfterBlowComplete; }
    void setFallAfterBlowComplete(bool value) { _chip->fallAfterBlowComplete = value; }
    /// Its removal has begun.
    bool removed() const { return _chip->removed; }
    void setRemoved(bool value) { _chip->removed = value; }
    bool destroyed() const { return _chip->destroyed; }
    void setDestroyed(bool value) { _chip->destroyed = value; }
    /// A blocked ball neither falls nor lets others fall through its cell.
    bool blocked() const { return _chip->blocked; }
    void setBlocked(bool value) { _chip->blocked = value; }
    /// It counts for a goal.
    bool isTaskAvailable() const { return _chip->isTaskAvailable; }
    void setIsTaskAvailable(bool value) { _chip->isTaskAvailable = value; }
    /// A helper's chip ignores the blocker on its cell, and may blow from outside the grid.
    void setIsHelpersChip(bool value) { _chip->isHelpersChip = value; }

protected:
    /// From the "fly" member of that animation entry; none when it has none. One found with `cache` is kept for the
    /// rest of the game, which reads its own settings.
    static Ref<FlyingObjectConfig> getFlyChipConfig(std::string_view name, bool cache = false);

    virtual void animateRemove() {}
    /// Shows the chip going; how long its removal holds it is the chip's rule, not its view's.
    virtual void removeView() {}
    /// Works out `isTaskAvailable`.
    virtual void setTaskAvailable() {}
    virtual void scaleChip(DisplayObject* view, double margin);

    /// Adds the view as a child, and makes it the fitted main view.
    void showSprite(Ref<DisplayObject> view, double sideMargin = -1);
    /// Call before disposing the main view: the goal panel may still want a copy of a destroyed chip.
    void keepTexture();
    void alignDecoration();
    bool isHelpersChip() const { return _chip->isHelpersChip; }

    Ref<ChipViewController> _viewController;

private:
    /// What the chip is, apart from its looks.
    /// Made with its id on the board as the chip is made.
    BoardRecords::ChipShare _chip = BoardRecords::newChip();
    Ref<DisplayObject> _sprite;
    Ref<Texture> _keptTexture;
    Ref<GameChipDecoration> _decoration;
    Ref<GameChipTopDecoration> _direction;
    std::optional<Point> _posSprite;
    double _originScale = 1;
    std::string _animationType;
    double _blowAnimDelay = 0;
    bool _playBlowAnimation = true;
};

} // namespace skyrowan
