/*
 * Builds the support page's link from the configured address and a fresh report, then has the host
 * open it. Being offline is checked first and shown to the player; a missing address ends the call
 * silently.
 */
#include "game/server/SupportUtil.h"

#include "engine/core/Uri.h"
#include "engine/host/Host.h"
#include "engine/host/Http.h"
#include "foundation/config/MainConfig.h"
#include "game/server/ServerNotices.h"
#include "game/server/SupportReport.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/texts/Language.h"

namespace skyrowan {

bool SupportUtil::isSupportAllowed() {
    return !MainConfig::setting("supportUrl").empty();
}

void SupportUtil::callSupport() {
    if (!TransportManager::isOnline()) {
        context().get<ServerNotices>().alert(Language::getText("no_connection"), {});
        return;
    }
    if (!isSupportAllowed()) {
        return;
    }
    const bool isPhone = AppLifecycleUtil::isIOS() || AppLifecycleUtil::isAndroid();
    // The explicit conversion gives both branches of the conditional the same type.
    const Ref<SupportReport> report = isPhone ? Ref<SupportReport>(make<SupportReportMobile>()) : make<SupportReport>();
    // A help page that comes with the game may stand as the address, by its path in the package.
    std::string address = MainConfig::setting("supportUrl");
    if (!Http::isWebAddress(address)) {
        const std::optional<std::string> page = context().host().packageFileUrl(address);
        if (!page) {
            return;
        }
        address = *page;
    }
    std::string link = address + "?ref=skyrowan-fr-mobile";
    // The link already has its question mark, so each field starts with an ampersand, as in
    // `&level=12`. Values are encoded so that such signs inside them cannot split the query; names
    // go in as they are.
    for (const auto& [name, value] : report->fields().members()) {
        link += fmt::format("&{}={}", name, encodeURIComponent(value.toString()));
    }
    context().host().openUrl(link);
}

} // namespace skyrowan
