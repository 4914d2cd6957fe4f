#pragma once

#include "foundation/records/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace skyrowan {

/// Marks a portrait override that the file does not set.
inline constexpr double UNSET_OVERRIDE = -2147483648.0;

/// The portrait form of a number when the file sets one and the stage is not in landscape, else the plain one.
double portraitOr(double plain, double portrait);

/// The hint bubble of a step: its text, its buttons, its personage and its place.
class TutorialStepHintData : public Record<TutorialStepHintData> {
public:
    static void describe(Members<TutorialStepHintData>& members);

    static constexpr auto PERSONAGE_MAIN = "main";
    static constexpr auto PERSONAGE_BOSS = "boss";
    static constexpr auto PERSONAGE_HELPER = "helper";

    double x() const { return portraitOr(_x, _xPortrait); }
    void setX(double x) { _x = x; }
    double y() const { return portraitOr(_y, _yPortrait); }
    void setY(double y) { _y = y; }
    /// "main", "boss", "helper", or empty for any other value.
    const std::string& personageType() const { return _personageType; }
    void setPersonageType(const std::string& type);

    bool skipBtn = false;
    bool nextBtn = false;
    bool flipX = false;
    bool withoutPersonage = false;
    std::optional<std::string> viewName;
    std::optional<std::string> textLocaleId;
    int personageIndex = -1;

private:
    std::string _personageType;
    double _x = 0;
    double _xPortrait = UNSET_OVERRIDE;
    double _y = 0;
    double _yPortrait = UNSET_OVERRIDE;
};

/// One see-through hole of a step's overlay.
class TutorialStepMaskData : public Record<TutorialStepMaskData> {
public:
    static void describe(Members<TutorialStepMaskData>& members);

    static constexpr auto TYPE_ELEMENT = "element";
    static constexpr auto TYPE_ROUND = "round";
    static constexpr auto TYPE_RECT = "rect";
    static constexpr auto TYPE_CELL = "cell";

    /// The kind that the geometry gives: "round", "rect" or "cell".
    std::string inferredType() const;
    /// Neither width nor height: a field cell, or a named hole.
    bool isCell() const { return !(radius() > 0) && !(width() > 0 && height() > 0); }

    double x() const { return portraitOr(_x, _xPortrait); }
    void setX(double value) { _x = value; }
    double y() const { return portraitOr(_y, _yPortrait); }
    void setY(double value) { _y = value; }
    double width() const { return portraitOr(_width, _widthPortrait); }
    void setWidth(double value) { _width = value; }
    double height() const { return portraitOr(_height, _heightPortrait); }
    void setHeight(double value) { _height = value; }
    double radius() const { return portraitOr(_radius, _radiusPortrait); }
    void setRadius(double value) { _radius = value; }
    double scale() const { return portraitOr(_scale, _scalePortrait); }
    void setScale(double value) { _scale = value; }

    std::optional<std::string> type;
    std::optional<std::string> layoutName;

private:
    double _x = 0;
    double _xPortrait = UNSET_OVERRIDE;
    double _y = 0;
    double _yPortrait = UNSET_OVERRIDE;
    double _width = 0;
    double _widthPortrait = UNSET_OVERRIDE;
    double _height = 0;
    double _heightPortrait = UNSET_OVERRIDE;
    double _radius = 0;
    double _radiusPortrait = UNSET_OVERRIDE;
    double _scale = 1;
    double _scalePortrait = UNSET_OVERRIDE;
};

/// One hand pointer: from a cell or a point to another; coordinates are unset when absent.
class TutorialStepArrowData : public Record<TutorialStepArrowData> {
public:
    static void describe(Members<TutorialStepArrowData>& members);

    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> x2;
    std::optional<double> y2;
    int quarter = -1;
};

/// What is tracked when a step finishes.
class TutorialStepTrackData : public Record<TutorialStepTrackData> {
public:
    static void describe(Members<TutorialStepTrackData>& members);

    static constexpr auto COMPLETE = "complete";
    static constexpr auto START_FUNNEL = "startFunnel";

    std::string type;
    std::string startFunnelStepName;
    bool trackTutorialComplete = false;
};

/// A cell where a booster may act on the step's level; -1 is any.
class BoosterAllowedCell : public Record<BoosterAllowedCell> {
public:
    static void describe(Members<BoosterAllowedCell>& members);

    int boosterId = -1;
    int x = -1;
    int y = -1;
};

} // namespace skyrowan
