#pragma once

#include "game/shell/episodes/ExtraEpisodeSettings.h"

namespace skyrowan {

/// One episode's package: where it lies, what it holds, and on which levels of the main map it is offered.
class ExtraEpisodeData : public Record<ExtraEpisodeData> {
public:
    using Intervals = std::vector<Ref<ExtraEpisodeInterval>>;

    static void describe(Members<ExtraEpisodeData>& members);
    /// Negative when `a` has the higher priority, and so comes first.
    static int sortByPriority(const ExtraEpisodeData* a, const ExtraEpisodeData* b);

    /// The name under which configuration entries are looked up; by default the key.
    const std::string& alias() const { return _alias.empty() ? key : _alias; }
    void setAlias(std::string alias) { _alias = std::move(alias); }
    const std::string& episodeRootPath() const { return _rootPath; }
    /// Takes a folder below the data path.
    void setEpisodeRootPath(const std::string& path);
    /// The setters take a folder below the root, and the getters put the root in front.
    std::optional<std::string> localePath() const;
    void setLanguages(std::optional<std::string> folder) { _languages = std::move(folder); }
    /// While no folder is set, the root is followed by the word "null".
    std::string assetsPath() const { return _rootPath + _assetsFolder.value_or("null"); }
    void setAssetsPath(std::optional<std::string> folder) { _assetsFolder = std::move(folder); }
    int priority() const { return settings ? settings->priority : 0; }

    /// The level after which the stretch that holds `level` begins, else the next one; `NO_LEVEL` when none is left.
    int getNearestAvailableLevel(int level) const;
    bool isAvailableOnLevel(int level) const { return level > getNearestAvailableLevel(level); }
    /// Built on the first read after the settings have arrived.
    const Intervals& availableLevelsMap();

    std::string key;
    std::string episodeConfigPath;
    /// Added to the episode's level ids to make them unique in the game.
    int trackLevelBase = 0;
    Ref<EpisodeAssetsData> assets;
    /// A family's id to a list of files below the assets folder.
    Value configs;
    /// Shared between the package's descriptor and the manager's.
    Ref<ExtraEpisodeSettings> settings;
    bool isPlayed = false;

private:
    bool buildIntervals();
    bool addListedIntervals(int levelsAmount);
    void addRepeatedIntervals(int firstStart, std::int64_t lastStart);
    void addInterval(int levelStart, int maxLevel);

    std::string _alias;
    std::string _rootPath;
    std::optional<std::string> _languages;
    std::optional<std::string> _assetsFolder;
    Intervals _intervals;
    bool _hasBuiltIntervals = false;
};

} // namespace skyrowan
