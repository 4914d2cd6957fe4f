/*
 * Gathers the first decisive answer to each dialog and reports them together when a level start
 * dialog is closed or confirmed. After that the funnel stays shut for this object, though answers
 * are still recorded.
 */
#include "game/tracking/PopupActivity.h"

#include "game/tracking/Variables.h"

#include <algorithm>

namespace skyrowan {

using Actions = Variables::PopupActions;

void PopupActivity::activity(std::string_view dialogName, std::string_view action) {
    if (dialogName.empty() || action.empty()) {
        return;
    }
    // Recorded before the check, so that the level start's own answer is in the report.
    record(dialogName, action);
    const bool isLevelStart = dialogName == "LevelStartMobile" || dialogName == "BonusLevelStart";
    if (_isOpen && isLevelStart && (action == Actions::CLOSE || action == Actions::OK)) {
        reportFunnel();
        _isOpen = false;
    }
}

void PopupActivity::record(std::string_view dialogName, std::string_view action) {
    auto entry = std::ranges::find(_entries, dialogName, &Entry::dialogName);
    if (entry == _entries.end()) {
        entry = _entries.insert(entry, {std::string(dialogName)});
    }
    if (entry->decisiveAction.empty() &&
        (action == Actions::CLOSE || action == Actions::OK || action == Actions::SKIP)) {
        entry->decisiveAction = action;
    }
}

void PopupActivity::reportFunnel() const {
    for (const auto& [dialogName, action] : _entries) {
        if (!action.empty()) {
            // LevelStartMobile is cut at 10 to LevelStart; without the suffix find gives npos, and
            // substr returns the whole name.
            const std::size_t suffix = dialogName.find(MOBILE_PATTERN);
            _report(suffix > 0 ? dialogName.substr(0, suffix) : dialogName, action);
        }
    }
}

} // namespace skyrowan
