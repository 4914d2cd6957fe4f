#pragma once

#include "foundation/records/Record.h"

#include <optional>

namespace skyrowan {

struct GameChipBlowAnimationProperties;

/// The animation entry "IngameElementsDecorations".
class IngameElementsDecorationsManagerConfig : public Record<IngameElementsDecorationsManagerConfig> {
public:
    static void describe(Members<IngameElementsDecorationsManagerConfig>& members);

    double defaultDuration() const { return _defaultDuration; }
    void setDefaultDuration(double seconds) { _defaultDuration = seconds > 0 ? seconds : 0; }

    /// By device year, or "defaultYear": view names under keys such as "BlowBallStrippedHorizontal4".
    Value decorationsNames;

private:
    double _defaultDuration = 0;
};

/// Shows configured views in place of the chips' bone animations. A view whose "duration" is negative stays.
class IngameElementsDecorationsManager {
public:
    IngameElementsDecorationsManager() = delete;

    /// False when no view is configured for the request.
    static bool createBlowDecoration(const GameChipBlowAnimationProperties& request);
    /// How long the decoration that the request would show lasts before it calls back, a negative length for one that
    /// never does; none where the request has no decoration.
    static std::optional<double> lengthOf(const GameChipBlowAnimationProperties& request);
    /// 0 unless the configuration asks for decorations to be counted.
    static int countOfActiveAnimation();
    /// Ends what is pending, without calling back.
    static void destroy();
};

} // namespace skyrowan
