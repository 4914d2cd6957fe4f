/*
 * Loads the project configuration, the configuration families, the episodes and the start assets
 * as a chain of callbacks in which a finished step calls the next, and then hands over to
 * Login::decide. A reload runs the same chain again from the project configuration; the key in
 * Reload makes it leave out the one-time set-up and end in endReload. Paths come from MainConfig,
 * which therefore has to be filled before the configuration files are requested. Most failures are
 * thrown as errors, because later steps cannot work without the data.
 */
#include "game/app/startup/StartupLoading.h"
#include "game/rules/farm/FarmVariant.h"

#include "engine/core/Error.h"
#include "engine/host/Host.h"
#include "engine/time/SystemTime.h"
#include "engine/time/Timer.h"
#include "foundation/LoaderMain.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "foundation/config/PlatformPathHelper.h"
#include "game/ads/Ads.h"
#include "game/ads/OneSignalManager.h"
#include "game/ads/PromotionManager.h"
#include "game/animation/AnimationsManager.h"
#include "game/app/startup/Login.h"
#include "game/app/startup/Session.h"
#include "game/console/DebugHelper.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/player/AppUserModel.h"
#include "game/player/BranchesLevels.h"
#include "game/player/Histories.h"
#include "game/realms/managers/AESManager.h"
#include "game/realms/managers/BEESManager.h"
#include "game/realms/managers/EEManager.h"
#include "game/realms/managers/EESManager.h"
#include "game/realms/managers/SEManager.h"
#include "game/realms/managers/STEESManager.h"
#include "game/rewards/MapExtrasVariant.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/AndroidExpansionFilesUtil.h"
#include "game/shell/DeviceHelper.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/assets/AssetsNamesConfig.h"
#include "game/shell/assets/DamagedFiles.h"
#include "game/shell/assets/EnableAssetsUtil.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/episodes/ExtraEpisodesPathHelper.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shell/texts/Language.h"
#include "game/shell/worker/WorkerManager.h"
#include "game/shop/Billing.h"
#include "game/shop/PaymentGroupsManager.h"
#include "game/social/SocialController.h"
#include "game/tracking/SessionReports.h"
#include "game/tracking/TrackGame.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"

#include <array>

namespace skyrowan {
namespace {

constexpr Milliseconds PROMOTIONS_DELAY = 100;

/// A key of the project configuration's "configs", and the family that its file goes into.
struct ConfigFile {
    // Looked up exactly as spelt here, so it must match the key in projectConfig.json letter for
    // letter.
    std::string_view key;
    std::string_view family;
};

// Several files may go into one family, and they are requested in this order. A key without a path
// is skipped if Config calls it optional; otherwise it stops the start.
constexpr ConfigFile CONFIG_FILES[] = {
    {"displayConfig", Config::DISPLAY_CONFIG},
    {"positionConfig", Config::POSITION_CONFIG},
    {"layoutConfig", Config::POSITION_CONFIG},
    {"panelsConfig", Config::POSITION_CONFIG},
    {"tutorialConfig", Config::TUTORIAL_CONFIG},
    {"sgConfig", Config::GAME_SETTINS_CONFIG},
    {"gameSettingsConfig", Config::GAME_SETTINS_CONFIG},
    {"itemsConfig", Config::GAME_SETTINS_CONFIG},
    {"billingConfig", Config::GAME_SETTINS_CONFIG},
    {"wallPostConfig", Config::GAME_SETTINS_CONFIG},
    {"notificationsConfig", Config::GAME_SETTINS_CONFIG},
    {"platformMobileConfig", Config::GAME_SETTINS_CONFIG},
    {"anroidServicesConfig", Config::GAME_SETTINS_CONFIG},
    {"bonusLevelConfig", Config::GAME_SETTINS_CONFIG},
    {"helpersConfig", Config::GAME_SETTINS_CONFIG},
    {"soundConfig", Config::SOUND_CONFIG},
    {"imageConfig", Config::IMAGE_CONFIG},
    {"guiConfig", Config::POPUPS_CONFIG},
    {"dialogManagerConfig", Config::POPUPS_CONFIG},
    {"animationConfig", Config::ANIMATION_CONFIG},
    {"groupAnimationsConfig", Config::ANIMATION_CONFIG},
    {"mobileConfig", Config::MOBILE_CONFIG},
    {"currencyConfig", Config::CURRENCY_CONFIG},
    {"adConfig", Config::AD_CONFIG},
    {"extraEpisodesConfig", Config::EXTRA_EPISODES_CONFIG},
    {"farmConfig", Config::FARM_CONFIG},
};

// Pairs the manager of an episode kind with the helper that loads its packages. It holds
// references to parts of the context and owns neither, so it must not be kept beyond the context.
struct EpisodeFamily {
    AbstractEpisodeManager& manager;
    ExtraEpisodesPathHelper& packages;
};

using EpisodeFamilies = std::array<EpisodeFamily, 6>;

/// In the order of their set-up: the parts of the context in use, which a game's next context makes anew.
EpisodeFamilies episodeFamilies() {
    return {{
        {context().one<SEManager>(), context().one<StoryEpisodesPathHelper>()},
        {context().one<EESManager>(), context().one<ExtraServerEpisodesPathHelper>()},
        {context().one<AESManager>(), context().one<AdditionalServerEpisodesPathHelper>()},
        {context().one<BEESManager>(), context().one<BackgroundServerEpisodesPathHelper>()},
        {context().one<STEESManager>(), context().one<SingleTimerServerEpisodesPathHelper>()},
        {context().one<EEManager>(), context().one<ExtraEpisodesPathHelper>()},
    }};
}

/// Places in `episodeFamilies`.
constexpr std::size_t LOCALIZATION_ORDER[] = {4, 3, 2, 0, 1, 5};

/// The key of the reload that the game in play is going through, or 0.
struct Reload {
    /// The key that asked for the configuration to be loaded again; 0 at start-up.
    unsigned reloadKey = 0;
};

// Kept in the context rather than in a global, so a new context begins with key 0, the value for a
// normal start.
Reload& reloading() {
    return context().one<Reload>();
}

// Milliseconds to seconds with the fraction kept: 2500 gives 2.5.
double runningSeconds() {
    return SystemTime::runningTime() / 1000.0;
}

// Joins the two parts without adding a separator, so the slash has to come from the setting or
// from the path.
std::string inDataPath(const Value& path) {
    return MainConfig::setting("dataPath") + path.toString();
}

// The steps of the chain follow from the last to the first.

/// The reload held the dialogs in the start's state, as the start does until its first screen shows them; the screen
/// stands already, so they show now, and the dialogs of the screen are let through again.
void endReload() {
    context().get<Dialogs>().showDialogsQueue();
    StartupLoading::integrationUpdate();
}

void finishReload() {
    // A reload of the configurations is complete at this point. A reload of the assets goes on to
    // drop the pooled animations and images first, so that the old ones are not taken from the
    // pools again.
    if (reloading().reloadKey == Main::RELOAD_CONFIGS_KEY) {
        endReload();
        return;
    }
    GameChipBlowAnimationManager::dispose();
    context().one<AnimationsManager>().clearPool();
    ImageManagerMobile::clearPool();
    DisplayManager::startLoadAssets(callback(&endReload), make<AssetsNamesConfig>());
}

// Checks for damaged files before anything else, so that a start without its needed files ends
// before the services and the login are reached.
void onStartAssetsLoaded() {
    DamagedFiles::stopIfNeededOnesFailed();
    WorkerManager::gameStarted(true);
    OneSignalManager::setup();
    context().one<BranchesLevels>().checkLevelsUpdate();
    Log::log("App| loading start assets complete(100%)| time : " + numberToString(runningSeconds()));
    context().get<SessionReports>().track100PercentLoad(runningSeconds());
    Login::decide();
}

void loadStartAssets() {
    Log::log("App| loading start assets(0%)| time : " + numberToString(runningSeconds()));
    context().get<SessionReports>().track0PercentLoad(runningSeconds());
    DisplayManager::startLoadAssets(callback(&onStartAssetsLoaded));
}

/// The chest and the reward boxes, which the shipped settings keep off, for a developer who starts with them on.
void applyMapExtras() {
    if (const std::string wish = context().host().startParameter(std::string(MapExtrasVariant::START_PARAMETER));
        !wish.empty()) {
        // Any value but "0" and "off" switches the extras on, for example "1". Without the
        // parameter the variant's own apply decides.
        MapExtrasVariant::setVariantOn(wish != "0" && wish != "off");
    } else {
        MapExtrasVariant::apply();
    }
}

// Belongs to the start only; onConfigsReady returns before it on a reload, so the ads, billing and
// promotions are not set up twice.
void setUpServices() {
    EnableAssetsUtil::setup();
    context().one<BranchesLevels>().init(ApplicationDataManager::isFirstLaunch());
    context().one<Session>().configsReady = true;
    context().get<Ads>().setup(
        UserAdMetaInfo{context().get<Histories>().getUserLul(), context().get<Billing>().isMobilePayUser()});
    context().get<Ads>().precacheInterstitial();
    // The manager is created by its first access, which this timer puts off until the set-up here
    // has returned.
    Timer::after(PROMOTIONS_DELAY, callback([] { context().one<PromotionManager>(); }));
    context().one<PaymentGroupsManager>().updateCurrentGroupId();
    context().get<Billing>().setup();
}

// Takes the place of a merge function for a family with nothing to merge.
Value asItStands(const Value& tree) {
    return tree;
}

// Reached once the last episode family is set up. Both families are set again before the start and
// the reload part ways, so either continues with merged settings.
void onConfigsReady() {
    for (const std::string_view family : {Config::POPUPS_CONFIG, Config::POSITION_CONFIG}) {
        // Where no file of the family names a base, the merge would walk its twenty thousand maps and lists to patch
        // none of them: the family is only set again, as the merge sets it.
        const bool namesBases = Config::instance().family(family).mayNameBase();
        Config::instance().updateDiffMergeConfig(family, namesBases ? &EventPathHelper::diffMergeMethod : &asItStands);
    }
    applyMapExtras();
    if (reloading().reloadKey != 0) {
        // On a reload the texts are loaded again first, and finishReload then decides whether the
        // assets follow.
        StartupLoading::initLocalization(callback(&finishReload));
        return;
    }
    setUpServices();
    loadStartAssets();
    SocialController::initSocialValidator();
}

/// From the family at `first` of `episodeFamilies` on.
void setUpEpisodeFamilies(std::size_t first = 0) {
    const EpisodeFamilies families = episodeFamilies();
    // The end of the recursion: after the six families at 0 to 5, the call with 6 moves on to the
    // next stage.
    if (first >= families.size()) {
        onConfigsReady();
        return;
    }
    // Captures only the index. The references are fetched again in the next step, so none has to
    // survive the wait for a package.
    const Callback<> next = callback([first] { setUpEpisodeFamilies(first + 1); });
    const EpisodeFamily& family = families[first];
    const std::string_view name = family.manager.groupName();
    const Value section = Config::getExtraEpisodesConfig(name);
    // A family without a section is passed over, except for the REALMS_CONFIG_EE group in
    // integration mode, which is set up even with an empty section.
    if (!section && !(name == Realms::REALMS_CONFIG_EE && DebugHelper::isIntegrationMode())) {
        next();
        return;
    }
    family.manager.setup(section);
    // The manager has its section before the packages load. The helper gets two callbacks, one for
    // applying settings and one for continuing; the chain moves on only through the second.
    family.packages.setup(section, callback(&family.manager, &AbstractEpisodeManager::applySettings), next);
}

void onMainConfigsLoadComplete() {
    // The files are all in by now, so whatever was read ahead is no longer needed.
    Config::instance().dropReadAhead();
    // A damaged family would show only later, and as something else: no level to start, no dialog, no price.
    if (const PlayerNotice failure = Config::instance().firstFailureNotice(); !failure.key.empty()) {
        throw NoticeError(failure);
    }
    // The dialogs take over their configuration only here, after the separate dialog and layout
    // files had their chance to add to it. The state set next holds the queue back until the first
    // screen or endReload shows it.
    context().get<Dialogs>().updateConfig();
    context().get<Dialogs>().setState(DialogManager::STATE_START_GAME, true);
    setUpEpisodeFamilies();
}

/// Loads further files of a family, which the developer switches keep apart.
void loadListedFiles(const Value& names, std::string_view family, const BaseConfig::MergeMethod& merge,
                     void (*next)()) {
    // An empty list has to continue directly: no file would finish loading, so a handler waiting
    // for files would have nothing to set it off.
    if (names.items().empty()) {
        next();
        return;
    }
    // The handler and the number of files are set before the first request, so that a file that
    // finishes at once is already counted.
    Config::instance().setConfigsReadyHandler(callback(next), names.size());
    for (const Value& name : names.items()) {
        Config::instance().updateConfig(
            family, insertPlatformToURL(MainConfig::setting("assetsMobile") + name.toString()), merge);
    }
}

void loadLayoutFiles() {
    // With the developer switch off, the empty value makes loadListedFiles go straight on to the
    // next step.
    const Value names = DebugHelper::isUseSeparatedLayoutConfig() ? Config::getPositionConfig("configsList") : Value();
    loadListedFiles(names, Config::POSITION_CONFIG, &EventPathHelper::mergeWithDiff, &onMainConfigsLoadComplete);
}

void loadDialogLists() {
    const Value names = DebugHelper::isUseSeparatedGUIConfig() ? Config::getPopupsConfig("dialogsList") : Value();
    loadListedFiles(names, Config::POPUPS_CONFIG, nullptr, &loadLayoutFiles);
}

/// The farm's variant adds to the families that the files above made, so it follows them.
void loadFarmVariant() {
    if (FarmVariant::isOn()) {
        FarmVariant::load(callback(&loadDialogLists));
    } else {
        loadDialogLists();
    }
}

/// The families' files that the project configuration names.
std::vector<ConfigFile> configFilesOf(const Value& paths) {
    std::vector<ConfigFile> files;
    // Keeps the order of the table and silently leaves out keys without a path; whether one may be
    // missing is checked in initConfigs.
    for (const ConfigFile& file : CONFIG_FILES) {
        if (!paths[file.key].isNull()) {
            files.push_back(file);
        }
    }
    return files;
}

void initConfigs(const Value& paths) {
    if (!paths) {
        throw Error("Invalid projectConfig.json!");
    }
    // The whole table is checked before the first file is requested, so a missing path is reported
    // before any loading begins.
    for (const ConfigFile& file : CONFIG_FILES) {
        if (paths[file.key].isNull() && !Config::isOptionalConfig(file.key)) {
            throw Error("Invalid projectConfig.json! Path of {}.json missing.", file.key);
        }
    }
    const std::vector<ConfigFile> files = configFilesOf(paths);
    // The count comes from the same list as the requests below, so the two always agree. If the
    // table has 26 entries and two optional ones have no path, the handler waits for 24.
    Config::instance().setConfigsReadyHandler(callback(&loadFarmVariant), files.size());
    for (const ConfigFile& file : files) {
        Config::instance().initConfig(file.family, insertPlatformToURL(inDataPath(paths[file.key])));
    }
    // Only the entry is passed on to the settings; nothing is loaded for it here.
    if (paths.has("ingameAnimationConfigs")) {
        MainConfig::configs().set("ingameAnimationConfigs", paths["ingameAnimationConfigs"]);
    }
}

void applyContentFolders(const Value& content) {
    if (!content) {
        throw Error("Invalid projectConfig.json! The section \"content\" is missing.");
    }
    // A handle to the shared settings: what is set through it is seen by everything that reads
    // MainConfig afterwards.
    const Value& settings = MainConfig::configs();
    if (content.has("assetsMobile")) {
        settings.set("assetsMobile", inDataPath(content["assetsMobile"]));
    }
    // These are copied as they stand, without the data path, and a missing key keeps the value it
    // had. The folders further down do get the data path and are set every time.
    for (const char* key :
         {"atlases", "particles", "skeletons", "fonts", "levelsPath", "ingameAnimation", "bitmapFontsSubdirectory"}) {
        if (content.has(key)) {
            settings.set(key, content[key]);
        }
    }
    settings.set("imagesPath", inDataPath(content["images"]));
    settings.set("langPath", inDataPath(content["languages"]));
    // Episodes point "langPath" at their own texts for a while.
    settings.set(DamagedFiles::PACKAGE_TEXTS_PATH, inDataPath(content["languages"]));
    settings.set("prefabs", inDataPath(content["prefabs"]));
    settings.set("soundsPath", inDataPath(content["sounds"]));
}

void loadProjectConfigComplete(const Value& config) {
    if (!config) {
        throw Error("projectConfig is invalid");
    }
    // Comes before the folders and files, since inDataPath reads the dataPath setting.
    MainConfig::initConfigLocalFile(config);
    // A device never runs as a local test, whatever the start parameter says; a developer's "debug" section may.
    Frame::setLocalTest(false);
    DebugHelper::applyConfig(config);
    // The tracking services are set up once at the start and left alone on a reload.
    if (reloading().reloadKey == 0) {
        context().one<TrackGame>().initTrackService1();
        context().one<TrackGame>().initTrackService2();
    }
    // The folders go in before the files are requested, because later steps such as
    // loadListedFiles build their addresses from assetsMobile.
    applyContentFolders(config["content"]);
    initConfigs(config["configs"]);
}

void loadProjectConfig() {
    // A project configuration that Config already holds is used at once. Otherwise it is loaded
    // from the dataPath start parameter, since the setting of that name is not filled yet.
    if (const Value config = Config::getProjectConfig()) {
        loadProjectConfigComplete(config);
        return;
    }
    const std::string url =
        context().host().startParameter("dataPath") + insertPlatformToURL("configs/{p}/projectConfig.json");
    make<LoaderMain>()->loadJSON({url},
                                 callback([](const ValueList& files) { loadProjectConfigComplete(Value(files)[0]); }),
                                 callback([] { throw Error("Load config is error"); }));
}

void onExpansionFileFailed() {
    Host::trace("Can't start whithount expansion file");
    throw Error("Can't start without the expansion file. Allow access to storage and try again.");
}

void chooseLanguage() {
    // A reference into the user model, so on a mobile platform the device's language is stored
    // there and also goes out with the start-game request.
    std::string& locale = Frame::userModel()->locale;
    if (DeviceHelper::isMobilePlatform()) {
        locale = context().host().language();
    }
    // Only the first two letters choose the texts: "pt_BR" gives "pt" if that is allowed and "en"
    // if not. The full locale stays in the model.
    const std::string code = locale.substr(0, 2);
    MainConfig::setLanguage(std::ranges::count(SettingsConfig::allowedLanguages(), code) > 0 ? code : "en");
}

// Handles the first place and passes the rest on from its callback, so one family is localized at
// a time: 4, then 3, 2, 0, 1 and 5. The span does not own its numbers, so it must point to data
// that outlives the callbacks, as the constant table does.
void localizeEpisodes(std::span<const std::size_t> order, const Callback<>& onComplete) {
    if (order.empty()) {
        onComplete();
        return;
    }
    episodeFamilies()[order.front()].packages.updateLocalization(
        callback([order, onComplete] { localizeEpisodes(order.subspan(1), onComplete); }));
}

} // namespace

// Nothing is read until the expansion files are reported complete; if they fail, the start ends
// with an error that asks for storage access.
void StartupLoading::begin() {
    context().one<AndroidExpansionFilesUtil>().addCallOnComplete(callback(&loadProjectConfig),
                                                                 callback(&onExpansionFileFailed));
}

// Requests the files that initConfigs will ask for later, using the same table. The addresses have
// to come out the same as there, or the early reading would be of no use. A missing path is not
// reported here.
void StartupLoading::readConfigsAhead() {
    const Value project = Config::getProjectConfig();
    // As the project configuration will set it.
    const std::string dataPath = insertPlatformToURL(project["connection"]["dataPath"].toString());
    const Value paths = project["configs"];
    for (const ConfigFile& file : configFilesOf(paths)) {
        Config::instance().readAhead(insertPlatformToURL(dataPath + paths[file.key].toString()));
    }
}

void StartupLoading::initLocalization(Callback<> onComplete) {
    // Integration mode keeps the language that is already set.
    if (!DebugHelper::isIntegrationMode()) {
        chooseLanguage();
    }
    Language::initialize(callback([onComplete] {
                             DamagedFiles::stopIfNeededOnesFailed();
                             // The episodes' texts follow the common ones, and only after the
                             // check for damaged files has passed. The caller's callback runs
                             // after the last family.
                             localizeEpisodes(LOCALIZATION_ORDER, onComplete);
                         }),
                         SettingsConfig::allowedLanguages());
}

void StartupLoading::reload(unsigned keyCode) {
    if (keyCode == Main::RELOAD_CONFIGS_KEY || keyCode == Main::RELOAD_ASSETS_KEY) {
        // Set before the chain starts, because its steps read the key to tell a reload from a
        // start. It is still there at the end, when integrationUpdate sends it with its event.
        // Other key codes are ignored.
        reloading().reloadKey = keyCode;
        loadProjectConfig();
    }
}

void StartupLoading::integrationUpdate() {
    // Outside the level, EE and integration modes this does nothing, so endReload can call it
    // without asking for the mode.
    if (!DebugHelper::isLevelMode() && !DebugHelper::isEEMode() && !DebugHelper::isIntegrationMode()) {
        return;
    }
    context().get<Dialogs>().updateCurrentDialogViewConfig();
    context().bus().dispatch(GameEvents::UPDATE_MAP);
    // Carries the reload key so that listeners can tell which reload has ended; the value is 0 if
    // there was none.
    context().bus().dispatch(GameEvents::ORIENTATION_CHANGED, Value::map({{"key", reloading().reloadKey}}));
}

} // namespace skyrowan
