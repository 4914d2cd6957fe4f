#pragma once

#include "game/session/Service.h"
#include "game/tracking/StorageData.h"

#include <string>
#include <string_view>

namespace skyrowan {

class AppsFlyerWrapper;

/// The frame of the game's reports: the level's record of the money, the attribution's front, where the bank was
/// opened from, the application's life cycle and the dialogs' actions on the way to the first level. What the game
/// reports by topic is each topic's own service (`SessionReports`, `LevelReports`, `EconomyReports`, `SocialReports`,
/// `AdReports`, `PopupReports`). Tracking answers it (`TrackService_1`, named by `TrackGame::answerReports`); in a
/// context not given its answer, these harmless answers stand: nothing is reported, the record of the level's money is
/// one that nothing reads, and there is no attribution.
class Reports : public Service {
public:
    using Text = std::string_view;

    virtual ~Reports() = default;

    /// What the player spent, bought and gained during the level.
    virtual StorageData& storageData() { return _unread; }
    /// The attribution's front; null until the analytics have started.
    virtual AppsFlyerWrapper* appsflyer() { return nullptr; }
    /// Where the bank was last opened from.
    virtual const std::string& bankCalledFrom() {
        static const std::string none;
        return none;
    }
    virtual void setBankCalledFrom(Text /*place*/) {}

    virtual void activateHandler() {}
    virtual void deactivateHandler() {}
    virtual void appCloseHandler() {}
    /// A dialog's action, for the funnel of a returning player's first dialogs.
    virtual void popupActivity(Text /*dialogName*/, Text /*action*/) {}

private:
    StorageData _unread;
};

} // namespace skyrowan
