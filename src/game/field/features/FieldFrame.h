#pragma once

#include "engine/display/Sprite.h"
#include "game/field/effects/ILightAnimatable.h"
#include "game/records/levelfiles/Grid.h"

#include <string>
#include <vector>

namespace skyrowan {

/// One square piece of the frame, centred on its place; a straight one carries a light.
class FieldFrameSegment : public Sprite, public ILightAnimatable {
public:
    static constexpr double LIGHT_SIZE = 4;

    void construct(int kind);
    int patternName() const { return _kind; }

    /// Makes the light, switched off.
    void setLightPosition() override;
    bool turn() const override { return _light && _light->visible(); }
    void setTurn(bool on) override;
    double pX() const override { return x(); }
    void setPX(double value) override { setX(value); }
    double pY() const override { return y(); }
    void setPY(double value) override { setY(value); }

private:
    int _kind = 0;
    Ref<DisplayObject> _light;
};

/// Sorts the lit pieces into one loop for each outline, in walking order.
class FieldLights {
public:
    using Pieces = std::vector<Ref<FieldFrameSegment>>;

    explicit FieldLights(Pieces pieces = {}) : _pieces(std::move(pieces)) {}

    void init();
    const std::vector<Pieces>& loops() const { return _loops; }
    void destroy();

private:
    Pieces _pieces;
    std::vector<Pieces> _loops;
};

/// The frame along the outline of the playable cells.
class FieldFrame : public Sprite {
public:
    /// The numbers of the "segments_" textures; the right-hand pieces are these, mirrored.
    enum Kind {
        OUTER_TOP_COLOR = 1,
        TOP_COLOR,
        INNER_BOTTOM_COLOR,
        BORDER_COLOR,
        OUTER_BOTTOM_COLOR,
        BOTTOM_COLOR,
        INNER_TOP_COLOR,
    };

    void dispose() override;

    /// Takes the cell texts of each column, from the bottom.
    void createField(const std::vector<std::vector<std::string>>& columns);
    void drawFrame();
    /// Hands the loops of lights to the garland.
    void includeAnimation();
    const FieldLights& lights() const { return _lights; }

    /// Black squares under the playable cells, which give a mask the field's shape.
    bool substrateVisible() const { return _substrateVisible; }
    void setSubstrateVisible(bool visible);

private:
    void drawCell(int column, int row);
    void drawCorner(GridPoint point, unsigned owner);
    void addPiece(Point corner, Kind kind, bool isMirrored = false);

    /// Here rows count from the top.
    Grid<bool> _playable;
    double _cellSize = 0;
    FieldLights::Pieces _patterns;
    std::vector<Ref<DisplayObject>> _substrates;
    FieldLights _lights;
    bool _substrateVisible = false;
};

/// Traces the outline of the current level.
class FieldFrameHelper {
public:
    FieldFrameHelper() = delete;

    /// The corners of the region that holds the leftmost playable cell, clockwise from that cell's bottom left, in
    /// the field's units; none without a level, a map or a playable cell.
    static std::vector<Point> getCornerPoints();
};

} // namespace skyrowan
