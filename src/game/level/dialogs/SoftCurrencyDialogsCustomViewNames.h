#pragma once

namespace skyrowan {

/// The views that the start, complete and failed dialogs of soft-currency levels are built with.
struct SoftCurrencyDialogsCustomViewNames {
    static constexpr auto LEVEL_START = "LevelStartSoftCurrency";
    static constexpr auto LEVEL_COMPLETE = "LevelCompleteSoftCurrency";
    static constexpr auto LEVEL_FAILED = "LevelFailedSoftCurrency";
    static constexpr auto LEVEL_START_EE = "LevelStartSoftCurrencyEE";
    static constexpr auto LEVEL_COMPLETE_EE = "LevelCompleteSoftCurrencyEE";
    static constexpr auto LEVEL_FAILED_EE = "LevelFailedSoftCurrencyEE";
};

} // namespace skyrowan
