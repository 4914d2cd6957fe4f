#pragma once

#include "engine/core/Callback.h"
#include "engine/core/InUse.h"
#include "engine/host/FileBytes.h"
#include "engine/host/PlayerNotice.h"
#include "foundation/config/BaseConfig.h"
#include "foundation/config/PriceGuard.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

class Config;
struct MainSettings;

/// Where one game's configuration is kept: made when the game first asks for it, and gone with its home, so that a
/// game launched after another in one process reads its own files and never merges them into the last game's.
struct ConfigHome {
    Ref<Config> config;
    /// The project's settings as `MainConfig` flattened them.
    std::shared_ptr<MainSettings> settings;
    /// The developer's integration mode, which the game's switches set: a file read again replaces the entries that
    /// the family has, and a list's texts are set where they stand rather than toggled.
    bool isIntegrationMode = false;
};

/// The registry of configuration families. A getter gives one top-level entry, shared with all other readers; it is
/// absent while the family is loading. Of a name such as "package::Class" only "Class" counts.
class Config : public Object {
public:
    static constexpr std::string_view PROJECT_CONFIG = "projectConfig";
    static constexpr std::string_view PRELOADER_CONFIG = "preloaderConfig";
    static constexpr std::string_view POPUPS_CONFIG = "popupsConfig";
    static constexpr std::string_view EVENT_CONFIG = "currentEventConfig";
    static constexpr std::string_view MOBILE_CONFIG = "mobileConfig";
    static constexpr std::string_view EXTRA_EPISODES_CONFIG = "extraEpisodesConfig";
    static constexpr std::string_view AD_CONFIG = "adConfig";
    static constexpr std::string_view ANIMATION_CONFIG = "animationConfig";
    static constexpr std::string_view DISPLAY_CONFIG = "displayConfig";
    static constexpr std::string_view GAME_SETTINS_CONFIG = "gameSettingsConfig";
    static constexpr std::string_view IMAGE_CONFIG = "imageConfig";
    static constexpr std::string_view POSITION_CONFIG = "positionConfig";
    static constexpr std::string_view SOUND_CONFIG = "soundConfig";
    static constexpr std::string_view TUTORIAL_CONFIG = "tutorialConfig";
    static constexpr std::string_view CURRENCY_CONFIG = "currencyConfig";
    static constexpr std::string_view FARM_CONFIG = "farmConfig";

    /// The configuration of the home in use; before any is put in use, the process's own.
    static Config& instance();
    /// Puts a home in use (none: the process's own) for as long as it lasts, and the one before back at its end.
    class Use {
    public:
        explicit Use(ConfigHome* home);

    private:
        InUse<ConfigHome*> _home;
    };
    /// The home in use.
    static ConfigHome& home();

    static Value getProjectConfig(std::string_view name) { return getConfigByName(PROJECT_CONFIG, name); }
    static Value getPreloaderConfig(std::string_view name) { return getConfigByName(PRELOADER_CONFIG, name); }
    static Value getPopupsConfig(std::string_view name) { return getConfigByName(POPUPS_CONFIG, name); }
    static Value getEventConfig(std::string_view name) { return getConfigByName(EVENT_CONFIG, name); }
    static Value getMobileConfig(std::string_view name) { return getConfigByName(MOBILE_CONFIG, name); }
    static Value getExtraEpisodesConfig(std::string_view name) { return getConfigByName(EXTRA_EPISODES_CONFIG, name); }
    static Value getAnimationConfig(std::string_view name) { return getConfigByName(ANIMATION_CONFIG, name); }
    static Value getDisplayConfig(std::string_view name) { return getConfigByName(DISPLAY_CONFIG, name); }
    static Value getGameSettingsConfig(std::string_view name) { return getConfigByName(GAME_SETTINS_CONFIG, name); }
    static Value getImageConfig(std::string_view name) { return getConfigByName(IMAGE_CONFIG, name); }
    static Value getPositionConfig(std::string_view name) { return getConfigByName(POSITION_CONFIG, name); }
    static Value getSoundConfig(std::string_view name) { return getConfigByName(SOUND_CONFIG, name); }
    static Value getTutorialConfig(std::string_view name) { return getConfigByName(TUTORIAL_CONFIG, name); }
    static Value getFarmConfig(std::string_view name) { return getConfigByName(FARM_CONFIG, name); }

    /// The entry (or, where it is absent or null, the fallback) as it stood when this game first asked for it here:
    /// for settings that a game reads once and keeps.
    static const Value& keptEntry(std::string_view configId, std::string_view name, const Value& fallback = {});

    /// These give a family's whole tree.
    static Value getProjectConfig() { return instance().getConfigById(PROJECT_CONFIG); }
    static Value getAdConfig() { return instance().getConfigById(AD_CONFIG); }
    static Value getCurrencyConfig() { return instance().getConfigById(CURRENCY_CONFIG); }
    /// Read in place, as `BaseConfig::getData`.
    const Value& getConfigById(std::string_view configId) const;

    /// Whether the project configuration may name no file for the family.
    static bool isOptionalConfig(std::string_view configId);

    /// Begins a batch: the handler runs once, when that many loads have ended. Batches must not overlap.
    void setConfigsReadyHandler(Callback<> handler, std::size_t configsCount);
    /// Starts to load a file into a family; it ends in a later turn. A file that fails is logged and counted.
    void initConfig(std::string_view configName, const std::string& url);
    /// The merge method also applies to the family's loads that are still running.
    void updateConfig(std::string_view configName, const std::string& url,
                      BaseConfig::MergeMethod customMergeMethod = nullptr);
    /// Starts to read and parse a file that a later request of this batch or the next will ask for, so that the file
    /// threads work while the game's thread does other things; that request then takes what was read. What no
    /// request has taken by `dropReadAhead` is left unused.
    void readAhead(const std::string& url);
    void dropReadAhead();
    /// Looks now for what a load looks for in a text beside its parsing, for the first load of the same text to take:
    /// a process that forks many short games reads their configurations once.
    static void surveyAhead(std::string_view text);
    /// Replaces an available family by what the method makes of it.
    void updateDiffMergeConfig(std::string_view configId, const std::function<Value(const Value&)>& mergeMethod);

    /// Made on first use. Tests and tools fill a family with `family(id).setData(tree)`.
    BaseConfig& family(std::string_view configId);
    PriceGuard& priceGuard() { return _priceGuard; }
    /// Why the family's last file failed, naming the file: a sentence for the player. Empty once a file was good.
    std::string failureOf(std::string_view configId) const;
    /// Of the files that failed and have not loaded well since, the first, or the empty text.
    std::string firstFailure() const;
    /// The first of those as a notice for the player, which names the file in the package and what mends it; its
    /// English is the sentence. One without a key when none failed.
    PlayerNotice firstFailureNotice() const;
    /// The same for the family's last file.
    PlayerNotice failureNoticeOf(std::string_view configId) const;

private:
    static Value getConfigByName(std::string_view configId, std::string_view name);

    /// A file as the file thread read and parsed it.
    struct LoadedFile {
        /// Only read: of a package kept in memory, its bytes where they lie.
        std::optional<FileBytes> text;
        Value tree;
        /// Empty when the text parsed.
        std::string parseError;
        /// Of the text's prices, made beside the parsing.
        std::optional<PriceGuard::Survey> prices;
        /// False when the text was seen beside the parsing to hold no member that names a base.
        bool mayNameBase = true;
    };

    using Reader = std::function<void(LoadedFile& file)>;
    /// A file read ahead, until a request takes it.
    struct ReadAhead {
        std::optional<LoadedFile> file;
        /// The request that took it before it was read.
        Reader waiting;
    };

    /// Calls back in a later turn with the file as the file threads read and parsed it.
    void read(const std::string& path, const Reader& onRead);
    /// Reads a large file once and parses it in parts on several file threads.
    void readInParts(const std::string& path, const Reader& onRead);

    void onLoaded(const std::string& configId, const std::string& url, const LoadedFile& file);
    void apply(const std::string& configId, const std::string& url, const LoadedFile& file);
    void countDown();

    std::map<std::string, BaseConfig, std::less<>> _families;
    std::map<std::string, std::string, std::less<>> _failures;
    std::map<std::string, std::string, std::less<>> _fileFailures;
    /// The file that each family's failure names, as the package names it.
    std::map<std::string, std::string, std::less<>> _failedFiles;
    std::map<std::string, std::shared_ptr<ReadAhead>, std::less<>> _readAhead;
    /// Of `keptEntry`, by family and name.
    std::map<std::string, std::map<std::string, Value, std::less<>>, std::less<>> _kept;
    PriceGuard _priceGuard;
    Callback<> _readyHandler;
    int _pendingCount = 0;
};

} // namespace skyrowan
