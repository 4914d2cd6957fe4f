#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <vector>

namespace skyrowan {

/// How a bank stacks its rows, and which it lights in turn.
class BankPositionsConfig : public Record<BankPositionsConfig> {
public:
    static void describe(Members<BankPositionsConfig>& members) {
        members.field("count", &BankPositionsConfig::count);
        members.field("firstY", &BankPositionsConfig::firstY);
        members.field("distance", &BankPositionsConfig::distance);
        members.field("sequence", &BankPositionsConfig::sequence);
        members.field("delay", &BankPositionsConfig::delay);
    }

    unsigned count = 7;
    /// Shares of the dialog's height.
    double firstY = 0.1;
    double distance = 0;
    /// Row positions from 0.
    std::vector<int> sequence;
    /// Seconds between two highlight steps.
    double delay = 0;
};

/// The special look of one row, by its index.
class BankPositionConfig : public Record<BankPositionConfig> {
public:
    static void describe(Members<BankPositionConfig>& members) {
        members.field("index", &BankPositionConfig::index);
        members.field("fontName", &BankPositionConfig::fontName);
        members.field("fontSize", &BankPositionConfig::fontSize);
        members.field("fontSize4x3", &BankPositionConfig::fontSize4x3);
        members.field("fontSize4x3Portrait", &BankPositionConfig::fontSize4x3Portrait);
        members.field("fontSize16x9", &BankPositionConfig::fontSize16x9);
        members.field("fontSize16x9Portrait", &BankPositionConfig::fontSize16x9Portrait);
        members.field("textureName", &BankPositionConfig::textureName);
        members.field("pexName", &BankPositionConfig::pexName);
        members.field("particlesTextureName", &BankPositionConfig::particlesTextureName);
        members.field("particlesTarget", &BankPositionConfig::particlesTarget);
        members.field("animation", &BankPositionConfig::animation);
        members.field("specialElements", &BankPositionConfig::specialElements);
    }

    /// The size of the buy button's text on this screen; 0 keeps the button's own.
    double getFontSize() const;

    int index = -1;
    std::string fontName;
    double fontSize = 0;
    double fontSize4x3 = 0;
    double fontSize4x3Portrait = 0;
    double fontSize16x9 = 0;
    double fontSize16x9Portrait = 0;
    /// Of the buy button's "up" look.
    std::string textureName;
    std::string pexName;
    std::string particlesTextureName;
    /// A dotted path in the row; the buy button when absent.
    std::string particlesTarget;
    /// Comma-separated dotted paths of animations that load at once.
    std::string animation;
    /// Comma-separated dotted paths of elements made visible.
    std::string specialElements;
};

/// The display configuration of a bank, under the name of its dialog's class.
class BankConfig : public Record<BankConfig> {
public:
    static void describe(Members<BankConfig>& members) {
        members.field("items", &BankConfig::items);
        members.field("specialItem", &BankConfig::specialItem);
        members.field("freeItemIconIndex", &BankConfig::freeItemIconIndex);
    }

    /// With every default when the entry is missing.
    static Ref<BankConfig> of(std::string_view dialogName);
    /// The first special look of that row index, or none.
    Ref<BankPositionConfig> positionConfig(int index) const;

    Ref<BankPositionsConfig> items = make<BankPositionsConfig>();
    std::vector<Ref<BankPositionConfig>> specialItem;
    int freeItemIconIndex = 7;
};

} // namespace skyrowan
