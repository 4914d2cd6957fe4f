/*
 * Turns the parsed project configuration into a flat map of start parameters, and that map into
 * the settings which the rest of the program reads. initConfigLocalFile gathers the parameters
 * from their sections and passes them to initConfigStartParameters, which can also be called
 * directly with a ready map. That method copies the parameters into the settings, puts the
 * platform folder into them and then sets the social name, version and language. The accessors all
 * work on one MainSettings, held by the home of Config.
 */
#include "foundation/config/MainConfig.h"

#include "foundation/config/Config.h"
#include "foundation/config/PlatformPathHelper.h"

namespace skyrowan {
namespace {

// One row of the flattening: the value at `key` inside `section` is stored under the name
// `parameter`.
struct ParameterSource {
    std::string_view parameter;
    std::string_view section;
    std::string_view key;
};

// Names can change twice on their way: "apiUrl" of "connection" becomes the parameter
// "http_api_url", which FIXED_SETTINGS stores as the setting "apiUrl" again. A renamed parameter
// must therefore be changed in both tables.
constexpr ParameterSource PARAMETER_SOURCES[] = {
    {"http_api_url", "connection", "apiUrl"},
    {"dataPath", "connection", "dataPath"},
    {"soundsPath", "content", "sounds"},
    {"langPath", "content", "languages"},
    {"imagesPath", "content", "images"},
    {"currentVersion", "content", "currentVersion"},
    {"social", "social", "socialName"},
    {"app_link", "social", "appLink"},
    {"appId", "social", "appID"},
    {"app_postfix", "social", "appPostfix"},
    {"paymentOG", "social", "paymentOG"},
    {"productUrl", "social", "productUrl"},
    {"supportUrl", "social", "supportUrl"},
    {"mobileSocialAssetsDomain", "social", "mobileSocialAssetsDomain"},
    {"appNamespace", "social", "appNamespace"},
    {"viewer_id", "player", "id"},
    {"lang", "player", "language"},
    {"iosMarketAppURL", "market", "iosMarketAppURL"},
    {"androidMarketAppURL", "market", "androidMarketAppURL"},
};

/// Parameters that become the setting of the same name, if they are given.
constexpr std::string_view OPTIONAL_SETTINGS[] = {
    "method",
    "soundsPath",
    "langPath",
    "dataPath",
    "assetsMobile",
    "atlases",
    "particles",
    "skeletons",
    "levelsPath",
    "ingameAnimation",
    "fonts",
    "bitmapFontsSubdirectory",
    "app_link",
    "paymentOG",
    "productUrl",
    "supportUrl",
    "mobileSocialAssetsDomain",
    "appNamespace",
};

/// Settings that are always overwritten, each with its parameter.
constexpr std::pair<std::string_view, std::string_view> FIXED_SETTINGS[] = {
    {"social", "social"},       {"appPostfix", "app_postfix"},          {"apiUrl", "http_api_url"},
    {"appID", "appId"},         {"iosMarketAppURL", "iosMarketAppURL"}, {"androidMarketAppURL", "androidMarketAppURL"},
    {"viewer_id", "viewer_id"},
};

} // namespace

/// What the project configuration set, kept in the configuration's home.
struct MainSettings {
    // A map from the start, so that settings can be written before any configuration is applied.
    Value configs = Value::map();
    Value startParameters;
    std::string language;
    // Holds until setSocial or initConfigStartParameters replaces it.
    std::string social = "vk";
    std::string currentVersion;
    std::string dailyProductId;
};

namespace {

MainSettings& state() {
    // Made on first access, so the accessors need no initialisation before them.
    std::shared_ptr<MainSettings>& settings = Config::home().settings;
    if (!settings) {
        settings = std::make_shared<MainSettings>();
    }
    return *settings;
}

void addTestParameters(const Value& parameters, const Value& connection) {
    if (connection.isNull()) {
        return;
    }
    if (connection["test"]) {
        parameters.set("test", connection["test"]);
    }
    // Written whenever the section exists, as a truth value: the text "true" gives true and "1"
    // gives false. "test" above is copied only when it counts as true.
    parameters.set("localTest", connection["localTest"] == "true");
}

void copySettings(const Value& settings, const Value& parameters) {
    // Must come before the loop, which puts a given path back. Without this line a path from an
    // earlier call would stay when the new parameters have none, as the other optional settings
    // do.
    settings.set("dataPath", "");
    for (const std::string_view key : OPTIONAL_SETTINGS) {
        if (parameters.has(key)) {
            settings.set(key, parameters[key]);
        }
    }
    for (const auto& [key, parameter] : FIXED_SETTINGS) {
        settings.set(key, parameters[parameter]);
    }
}

void insertPlatform(const Value& settings) {
    for (const std::string& key : settings.members().keys()) {
        // Only texts can hold the placeholder; numbers, lists and maps stay as they are. A text
        // that was already replaced passes through unchanged, so the whole map can be walked again
        // after each call.
        if (settings[key].isString()) {
            settings.set(key, insertPlatformToURL(settings[key].toString()));
        }
    }
}

} // namespace

const Value& MainConfig::configs() {
    return state().configs;
}

const std::string& MainConfig::language() {
    return state().language;
}

void MainConfig::setLanguage(std::string language) {
    state().language = std::move(language);
}

const std::string& MainConfig::social() {
    return state().social;
}

void MainConfig::setSocial(std::string social) {
    state().social = std::move(social);
}

const std::string& MainConfig::dailyProductId() {
    return state().dailyProductId;
}

void MainConfig::setDailyProductId(std::string productId) {
    state().dailyProductId = std::move(productId);
}

const std::string& MainConfig::currentVersion() {
    return state().currentVersion;
}

const Value& MainConfig::startParameters() {
    return state().startParameters;
}

void MainConfig::initConfigLocalFile(const Value& config) {
    const Value parameters = Value::map();
    for (const auto& [parameter, section, key] : PARAMETER_SOURCES) {
        // A missing section adds no parameters at all, so copySettings leaves the optional
        // settings that depend on it alone. Without "content", for example, an earlier
        // "soundsPath" setting survives.
        if (!config[section].isNull()) {
            parameters.set(parameter, config[section][key]);
        }
    }
    addTestParameters(parameters, config["connection"]);
    initConfigStartParameters(parameters);
}

void MainConfig::initConfigStartParameters(const Value& parameters) {
    // The start parameters keep their texts as given, including "{p}"; the platform folder is put
    // only into the settings copied from them.
    state().startParameters = parameters;
    copySettings(configs(), parameters);
    insertPlatform(configs());
    setSocial(parameters["social"].toString());
    state().currentVersion = parameters["currentVersion"].toString();
    // A language that is already set wins over the one in the parameters, so setLanguage may be
    // called before this.
    if (language().empty()) {
        setLanguage(parameters["lang"].toString());
    }
}

} // namespace skyrowan
