/*
 * Keeps the day of the last login, the time the rating request was shown and whether the start
 * balance was accepted, in local storage beside the save. updateLastLoginDate has to run once at
 * login, before isFirstLoginPerDay is asked, as it sets the flag that method reads.
 */
#include "game/player/save/SavedLogins.h"

#include "foundation/time/Date.h"
#include "foundation/time/TimeUtil.h"
#include "game/player/AppUserModel.h"
#include "game/player/LivesAndDailyBonus.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/levels/WinProgress.h"
#include "game/player/save/LiveSave.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/storage/LocalStorage.h"

namespace skyrowan {
namespace {

constexpr auto LAST_LOGIN_KEY = "lastLoginData";
constexpr auto RATE_US_KEY = "showRateUsDate";
constexpr auto START_BALANCE_KEY = "startBalanceData";

} // namespace

void SavedLogins::updateLastLoginDate() {
    const CalendarFields date = Date::now().local();
    // The month is stored counting from 0, so March is 2.
    const Value today = Value::map({{"day", date.day}, {"month", date.month - 1}, {"year", date.year}});
    const Value lastLogin = LocalStorage::getObject(LAST_LOGIN_KEY, LocalStorage::WEB_LOCAL_STORAGE);
    // Compared before today's date overwrites the record. A device without a record does not count
    // as a first login of the day.
    _isFirstLoginToday = !lastLogin.isNull() && !lastLogin.deepEquals(today);
    LocalStorage::saveObject(LAST_LOGIN_KEY, today, LocalStorage::WEB_LOCAL_STORAGE);
}

bool SavedLogins::isFirstLoginPerDay() {
    const auto model = Main::userModel();
    return _isFirstLoginToday || (model && model->isFirstDailyVisit());
}

void SavedLogins::updateShowRateUsDate() {
    LocalStorage::saveNumber(RATE_US_KEY, TimeUtil::getCurrentTimestampSec());
}

bool SavedLogins::wasRateUsShownToday() {
    return LocalStorage::hasData(RATE_US_KEY) && TimeUtil::isToday({}, LocalStorage::getNumber(RATE_US_KEY));
}

bool SavedLogins::isStartBalanceAccepted() {
    return LocalStorage::getBoolean(START_BALANCE_KEY);
}

// The last won level must match exactly: for level 5 the balance is no longer due once level 6 is
// won.
bool SavedLogins::isStartBalanceDue(int afterLevel) {
    return WinProgress::getLastWinLevelId(Realms::REGULAR) == afterLevel && !isStartBalanceAccepted();
}

void SavedLogins::acceptStartBalance(bool reset) {
    // The flag is stored first, because the daily bonus below chooses its prize list by whether
    // the start balance is still due.
    LocalStorage::saveBoolean(START_BALANCE_KEY, !reset);
    if (LiveSave::isLoaded()) {
        context().get<LivesAndDailyBonus>().updateDailyBonus({}, LiveSave::held().dailyBonus);
        LiveSave::write();
    }
}

} // namespace skyrowan
