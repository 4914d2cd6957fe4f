/*
 * Keeps the sound, music and social network settings in the context, and builds image and
 * wall-post addresses from the configuration. Each switch setter records the new value and, only
 * if it has changed, carries out its effects and passes the value to `AppServices` for storing.
 * The two icon methods share `iconPath` for the lookup and differ in what they put before the
 * path.
 */
#include "game/shell/SettingsConfig.h"

#include "engine/core/Uri.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "foundation/utils/StringUtils.h"
#include "game/session/Context.h"
#include "game/shell/AppServices.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/storage/ApplicationDataManager.h"

#include <utility>

namespace skyrowan {
namespace {

// Both switches begin off, so a first call that turns one off counts as no change and stores
// nothing.
struct Settings {
    bool sound = false;
    bool music = false;
    std::string social;
};

Settings& settings() {
    return context().one<Settings>();
}

std::string iconPath(const std::string& name, const ValueList& arguments) {
    std::string path = Config::getImageConfig("icons")[name].toString();
    // A missing icon is only logged: the path stays empty, and the caller returns its prefix
    // alone.
    if (path.empty()) {
        Log::log("Path value of " + name + " not found in iconConfig.json", "error");
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // The format string yields "{0}", "{1}" and so on, and each argument fills the first
        // occurrence of its own number. With the arguments 3 and "x", "a/{0}_{1}.png" becomes
        // "a/3_x.png".
        path = StringUtils::replaceFirst(path, fmt::format("{{{}}}", i), arguments[i].toString());
    }
    return path;
}

} // namespace

bool SettingsConfig::Sound() {
    return settings().sound;
}

void SettingsConfig::setSound(bool on) {
    // `std::exchange` stores the new value and returns the old one, so the setting is already up
    // to date when the effects below run.
    if (std::exchange(settings().sound, on) == on) {
        return;
    }
    if (on) {
        context().get<Sounds>().loadSoundFiles();
    }
    context().get<AppServices>().storeSwitch("sound", on);
}

bool SettingsConfig::Music() {
    return settings().music;
}

void SettingsConfig::setMusic(bool on) {
    if (std::exchange(settings().music, on) == on) {
        return;
    }
    ApplicationDataManager::setIsPreloaderMusicEnabled(on);
    context().get<AppServices>().storeSwitch("music", on);
}

const std::string& SettingsConfig::social() {
    return settings().social;
}

void SettingsConfig::setSocial(std::string network) {
    settings().social = std::move(network);
}

int SettingsConfig::getLimitsForIcon(const std::string& name) {
    return Config::getImageConfig("limits")[name].toInt();
}

std::string SettingsConfig::getIcon(const std::string& name, bool forSocialPost, const ValueList& arguments) {
    return MainConfig::setting("imagesPath") + (forSocialPost ? "post/" : "") + iconPath(name, arguments);
}

std::string SettingsConfig::getMobileSocialIcon(const std::string& name, const ValueList& arguments) {
    // Decoding comes last and covers the whole address, including the arguments filled into the
    // path.
    return decodeURIComponent(MainConfig::setting("mobileSocialAssetsDomain") + iconPath(name, arguments));
}

std::string SettingsConfig::getMobileSocialWallpostLink(const std::string& type, const std::string& title,
                                                        const std::string& image, const std::string& description) {
    // The title and the description are encoded because they may hold characters that would break
    // the query: "A & B" becomes "A%20%26%20B". The type and the image go in unchanged, so they
    // must already be fit for a query.
    return fmt::format("{}?type={}&title={}&image={}&description={}&appId={}", MainConfig::setting("productUrl"), type,
                       encodeURIComponent(title), image, encodeURIComponent(description), MainConfig::setting("appID"));
}

std::vector<std::string> SettingsConfig::allowedLanguages() {
    // Without the setting, English is the only language allowed.
    return Config::getGameSettingsConfig("allowedLanguages")
        .valueOr(Value::list({"en"}))
        .to<std::vector<std::string>>();
}

} // namespace skyrowan
