/*
 * Turns a refused reply into what the player sees and what tracking records. `reportRefusal` sorts
 * the reply from the gravest case down and hands what is left to `reportPlainRefusal`, which may
 * show the server's text, stay silent or send reports. The predicates read only the reply, so they
 * can be asked separately. Most alerts go through `showReloading`, which hands over the page
 * reload as the alert's callback.
 */
#include "game/server/transport/ServerAlerts.h"

#include "engine/host/PageBridge.h"
#include "foundation/Log.h"
#include "foundation/config/MainConfig.h"
#include "game/records/levels/LevelInfo.h"
#include "game/server/Server.h"
#include "game/server/ServerNotices.h"
#include "game/session/Context.h"
#include "game/tracking/SessionReports.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr const char* TRY_AGAIN = "Please try again later!";
constexpr int ERROR_ANOTHER_SESSION = 6;
constexpr int ERROR_LEVEL_LIST = 20;
constexpr double FATAL_CODES[] = {91, 911};

struct AlertText {
    const char* english;
    const char* russian;
};

// The rows stand in the order of `ServerAlerts::Number`, which starts at 1: `UNKNOWN_SERVER_ERROR`
// is 3 and takes row 2. A new number needs its row at the matching place.
constexpr AlertText ALERT_TEXTS[] = {
    {"Connection problem. Please, refresh page",
     "Разрыв соединения с сервером. Перезагрузите, пожалуйста, приложение для его корректной работы"},
    {"Unknown error", "Неизвестная ошибка"},
    {"Unknown server error", "Неизвестная ошибка от сервера"},
    {"Unhandled error", "Необработанная ошибка"},
    {"Connection to the server is interrupted. Please, refresh page", "Разрыв соединения с сервером"},
    {"A response from server has not come yet. Wait the response from server",
     "Ответ от сервера еще не пришел подождите ответа от сервера"},
};

struct Refusal {
    const char* method;
    const char* response;

    bool describes(const Value& reply) const { return reply["method"] == method && reply["response"] == response; }
};

// Method and text must both match: `TRY_AGAIN` is muted for `END_REALM` but shown for `BUY_ITEMS`.
constexpr Refusal MUTED_REFUSALS[] = {
    {Server::BUY_ITEMS, "Nothing to unlock"},
    {Server::END_REALM, TRY_AGAIN},
    {Server::SET_TUTORIAL, TRY_AGAIN},
    {Server::GET_NOTIFIED, "Your game session is expired, please reload page!"},
};

// Without a page bridge this does nothing, and the alert merely closes.
void reloadPage() {
    if (PageBridge::available()) {
        PageBridge::call("reloadPage");
    }
}

void showReloading(const std::string& text) {
    context().get<ServerNotices>().alert(text, callback(&reloadPage));
}

// -1 stands for no current level in the reports.
int currentLevelId() {
    return context().flags().currentLevel ? context().flags().currentLevel->idLevel() : -1;
}

// Muting silences the alert, not the reports: `END_REALM` refused with `TRY_AGAIN` shows nothing,
// yet `pleaseTryAgainLater` is still sent.
void reportPlainRefusal(const Value& reply) {
    if (ServerAlerts::isAlertLeadsToReload(reply)) {
        context().get<ServerNotices>().alert(reply["response"].toString(), {});
    } else if (!ServerAlerts::isAlertMuted(reply)) {
        showReloading(reply["response"].toString());
    }
    if (reply["error"].toNumber() == ERROR_LEVEL_LIST) {
        context().get<SessionReports>().levelsListIsIncorrect(currentLevelId());
    }
    if (ServerAlerts::isPleaseTryAgainError(reply)) {
        context().get<SessionReports>().pleaseTryAgainLater(currentLevelId());
    }
}

} // namespace

void ServerAlerts::showErrorAlert(Number number) {
    const AlertText& text = ALERT_TEXTS[number - CONNECTION_PROBLEM];
    showReloading(MainConfig::language() == "ru" ? text.russian : text.english);
}

void ServerAlerts::reportRefusal(const Value& reply) {
    // A missing "response" and one that is present but null are told apart, and each has its own
    // alert text.
    if (!reply.has("response")) {
        showErrorAlert(UNKNOWN_SERVER_ERROR);
        return;
    }
    Log::log(reply["response"]);
    // Fatal codes are tested before the error number, so a fatal reply is shown with the server's
    // own text and sends no report from here.
    if (isFatal(reply)) {
        showReloading(reply["response"].toString());
    } else if (reply["response"].isNull()) {
        showErrorAlert(UNHANDLED);
    } else if (reply["error"].toNumber() == ERROR_ANOTHER_SESSION) {
        context().get<SessionReports>().anotherActiveSession(currentLevelId());
        showReloading("Another session with such ID is active.");
    } else {
        reportPlainRefusal(reply);
    }
}

// The flag may come as a boolean or as text, and both "false" and "0" count as a refusal.
bool ServerAlerts::isRefusal(const Value& reply) {
    const Value success = reply["success"];
    return success == false || success == "false" || success == "0";
}

// The code alone is not enough: 911 is fatal only in a refusal that has a "response" field.
bool ServerAlerts::isFatal(const Value& reply) {
    return isRefusal(reply) && reply.has("response") && std::ranges::count(FATAL_CODES, reply["code"].toNumber()) > 0;
}

bool ServerAlerts::isAlertMuted(const Value& reply) {
    return std::ranges::any_of(MUTED_REFUSALS, [&reply](const Refusal& muted) { return muted.describes(reply); });
}

bool ServerAlerts::isPleaseTryAgainError(const Value& reply) {
    return reply["response"] == TRY_AGAIN;
}

bool ServerAlerts::isAlertLeadsToReload(const Value& reply) {
    return Refusal{Server::BUY_ITEMS, "Not enough coins!"}.describes(reply);
}

} // namespace skyrowan
