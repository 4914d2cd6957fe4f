#pragma once

#include "engine/core/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// Reads the bonus level's settings, "bonusLevelConfig" of the game settings; every getter has its default when the
/// key is missing.
///
/// The shipped settings switch the bonus level off. The variant "bonusLevelConfigOn" holds the keys that switch it on;
/// tests, the gallery and the bots lay it over the shipped entry with `setVariantOn` before the first read.
class BonusLevelConfigWrapper {
public:
    static constexpr auto CONFIG_NAME = "bonusLevelConfig";
    static constexpr auto VARIANT_NAME = "bonusLevelConfigOn";

    static void setVariantOn(bool on);
    static bool isVariantOn();
    /// Forgets the entry read, so that the next getter reads it again.
    static void reset();

    /// The entry, read on first use and kept; an empty object when it was missing then.
    static const Value& config();
    static bool getEnabled();
    /// Rate key to its prize list, over the rate entries that have one; the free rate only with the flag.
    static Value getRates(bool withFreeRate);
    static bool isFreeRate(const std::optional<std::string>& rateKey);
    static std::optional<std::string> getFreeRateKey();
    /// The rate's easy or usual level ids; none for an unknown rate or a missing list.
    static std::optional<std::vector<int>> getLevelIdsForRate(const std::optional<std::string>& rateKey,
                                                              bool easy = false);
    /// The play-on entries, keyed by their item's id.
    static Value playons();

    static double freePeriod();
    static double freePeriodAfterInstall();
    static double timeToRestoreFree();
    static int levelStart();
    static int levelPreview();
    static int minEasyLul();
    static int maxEasyLul();
    static double trackLevelBase();
};

} // namespace skyrowan
