/*
 * Gathers the player's state into a map of named values that `SupportUtil` turns into link
 * parameters. The base report covers account, platform, balance and progress; the mobile report
 * runs the base first and then appends the device. Both write through `add`, which drops empty
 * values, so callers may pass what they have without checking it.
 */
#include "game/server/SupportReport.h"

#include "foundation/config/MainConfig.h"
#include "game/player/AppUserModel.h"
#include "game/player/MergeManager.h"
#include "game/player/levels/WinProgress.h"
#include "game/server/ServerRealms.h"
#include "game/session/Context.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/DeviceHelper.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"

namespace skyrowan {
namespace {

int levelReachedIn(const std::string& realm) {
    // With level 11 as the last one won, the level reached is 12.
    return WinProgress::getLastWinLevelId(realm) + 1;
}

} // namespace

void SupportReport::construct() {
    const std::string& socialId = MergeManager::userSocialId();
    // Without a social id the network's name is blanked too, so neither field is added and the
    // platform falls back to the system's name.
    const std::string social = socialId.empty() ? "" : MainConfig::setting("sns");
    const bool isOnOwnPlatform = DeviceHelper::isMobilePlatform() || social.empty() || social == "local";
    add("socialId", socialId);
    add("clientPlatform", isOnOwnPlatform ? std::string(DeviceHelper::osName()) : social);
    add("social", social);
    add("coins", toInt32(Main::userModel()->balance()));
    add("level", levelReachedIn(Realms::REGULAR));
    add("realm", context().flags().realm);
    if (!Realms::isRegular()) {
        add("realmLevel", levelReachedIn(context().flags().realm));
    }
    if (const std::optional<std::string> episode = context().get<ServerRealms>().playedExtraEpisodeKey()) {
        add("eeRealm", *episode);
        add("eeLevel", levelReachedIn(*episode));
    }
    add("version", AppLifecycleUtil::appVersionLabel());
}

void SupportReport::add(std::string_view name, const Value& value) {
    // Emptiness is judged on the text form, whatever the value's type.
    if (!value.toString().empty()) {
        _fields.set(name, value);
    }
}

void SupportReportMobile::construct() {
    SupportReport::construct();
    // The name for an unknown device is a marker and not an empty text, so `add` would let it
    // through.
    if (const std::string model = DeviceHelper::deviceModel(); model != "device_unknown") {
        add("device", model);
    }
    if (const std::string id = DeviceHelper::deviceUniqueID(); id != "mac_unknown") {
        add("deviceId", id);
    }
}

} // namespace skyrowan
