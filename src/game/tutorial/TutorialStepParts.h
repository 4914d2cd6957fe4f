#pragma once

#include "foundation/records/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace skyrowan {

/// A number of the file that a portrait stage may take in a form of its own, from the key of the same name followed
/// by "_p". Reading it gives that form while the stage is not in landscape and the file sets it, else the plain one;
/// writing sets the plain one.
class PortraitNumber {
public:
    /// Marks a portrait form that the file does not set.
    static constexpr double UNSET = -2147483648.0;
    static constexpr std::string_view PORTRAIT_SUFFIX = "_p";

    explicit PortraitNumber(double plain = 0) : _plain(plain) {}

    double operator()() const;
    PortraitNumber& operator=(double plain) {
        _plain = plain;
        return *this;
    }

    /// Binds `name` to the plain form and `portraitName`, which is `name` and "_p", to the portrait one.
    template <class Owner>
    static void bind(Members<Owner>& members, std::string_view name, std::string_view portraitName,
                     PortraitNumber Owner::*number) {
        members.field(name, number);
        members.field(portraitName, number);
    }

    /// The form that a key names.
    double& formOf(std::string_view key) { return key.ends_with(PORTRAIT_SUFFIX) ? _portrait : _plain; }

private:
    double _plain;
    double _portrait = UNSET;
};

namespace detail {
template <>
void bindField<PortraitNumber>(const BindingSite& site, const Value& value);
template <>
Value readField<PortraitNumber>(SerializableObject& record, const RecordMember& member);
} // namespace detail

/// The hint bubble of a step: its text, its buttons, its personage and its place.
class TutorialStepHintData : public Record<TutorialStepHintData> {
public:
    static void describe(Members<TutorialStepHintData>& members);

    static constexpr auto PERSONAGE_MAIN = "main";
    static constexpr auto PERSONAGE_BOSS = "boss";
    static constexpr auto PERSONAGE_HELPER = "helper";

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
    PortraitNumber x;
    PortraitNumber y;

private:
    std::string _personageType;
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

    std::optional<std::string> type;
    std::optional<std::string> layoutName;
    PortraitNumber x;
    PortraitNumber y;
    PortraitNumber width;
    PortraitNumber height;
    PortraitNumber radius;
    PortraitNumber scale{1};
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
