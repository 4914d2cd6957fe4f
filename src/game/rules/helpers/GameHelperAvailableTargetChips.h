#pragma once

#include "engine/core/Value.h"
#include "game/records/levelfiles/Grid.h"

#include <set>
#include <string>
#include <vector>

namespace skyrowan {

class BallMobile;
class FieldMobile;
class GameChip;

/// Chooses where the chips that a helper makes land: where their blast covers the most of what the level's target
/// weights ask for, or on a random free ball.
class GameHelperAvailableTargetChips {
public:
    using Chips = std::vector<Ref<GameChip>>;

    GameHelperAvailableTargetChips(Value targetProbability, int helperChargeColorID);

    /// Target i for type i, at most one each; fewer when the field offers fewer.
    Chips getAvaliableTargetChips(const std::vector<std::string>& actionChipTypes, bool needBlockers,
                                  bool needSimple) const;
    /// For each key of the target weights, `count` samples of what it asks for; empty entries where none exists.
    std::vector<Ref<BallMobile>> getTaskDicountChip(int count) const;

    Chips getBallChipsByTypeID(std::string_view typeID) const;
    Chips getBlockerChipsByTypeID(std::string_view typeID) const;
    Chips getGlassChipsByTypeID(std::string_view typeID) const;
    Chips getChipsBottomDropChips() const;
    Chips getSpecialRootCoveredBalls(const std::vector<GridPoint>& rootList) const;

private:
    enum class Category { Balls, Glass, DropPath, Hidden, Blockers };
    struct Search;

    static Category categoryOf(std::string_view kind, bool needBlockers);
    std::string chooseKind() const;
    Ref<GameChip> draw(const std::string& type, Search& search) const;
    Ref<GameChip> drawAmong(const std::string& kind, Search& search) const;
    Ref<GameChip> drawBestCell(const std::string& type, const std::string& kind, Search& search) const;
    Ref<GameChip> drawFallback(const std::string& type, Search& search) const;
    bool canStillDraw(const std::string& type, Search& search) const;
    Chips candidatesOf(const std::string& kind, bool needBlockers) const;
    int countUnder(const std::vector<GridPoint>& cells, const std::string& kind, bool needBlockers) const;
    /// The map's hidden objects, as the field's controller of them knows them.
    std::vector<GridPoint> hiddenObjectCells() const;

    Value _targetProbability;
    int _helperChargeColorID = 0;
};

} // namespace skyrowan
