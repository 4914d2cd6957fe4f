#pragma once

#include "foundation/config/EventPathHelper.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class ExtraEpisodeData;
class ExtraEpisodeSettings;

/// Sets up the packages of one group of episodes: their settings, configuration files, texts and asset folders.
/// This class serves the group "extraEpisodes".
class ExtraEpisodesPathHelper : public EventPathHelper {
public:
    /// The episode's key and settings, for the group's manager.
    using SettingsReceiver = Callback<const std::string&, ExtraEpisodeSettings*>;

    /// Takes the group's object, which its manager must have been given before, and hands each episode's settings to
    /// `onSettings` as they are read. It uses the registry's one batch, so groups are set up one after another.
    void setup(const Value& config, SettingsReceiver onSettings, Callback<> onReady);
    /// Loads the episodes' texts, and leaves the setting "langPath" at the last episode's folder.
    void updateLocalization(Callback<> onComplete) override;
    /// The assets folder of the last episode that lists the asset.
    std::optional<std::string> getAssetsRelativePath(std::string_view assetType, std::string_view assetName) const;

private:
    using Episodes = std::vector<Ref<ExtraEpisodeData>>;

    void loadBatch(std::string_view configId, const std::vector<std::string>& urls, Callback<> onLoaded);
    void onEpisodeConfigsLoaded();
    void readEpisodeConfig(ExtraEpisodeData& episode, const Value& entry);
    void applyConfigsLastToFirst(Episodes episodes);
    void loadSeparateDialogs();
    void loadTexts(std::vector<std::string> folders, Callback<> onComplete);

    Episodes _episodes;
    SettingsReceiver _onSettings;
};

/// The packages of the group "storyEpisodes".
class StoryEpisodesPathHelper : public ExtraEpisodesPathHelper {};

/// The packages of the group "extraServerEpisodes".
class ExtraServerEpisodesPathHelper : public ExtraEpisodesPathHelper {};

/// The packages of the group "additionalServerEpisodes".
class AdditionalServerEpisodesPathHelper : public ExtraEpisodesPathHelper {};

/// The packages of the group "backgroundServerEpisodes".
class BackgroundServerEpisodesPathHelper : public ExtraEpisodesPathHelper {};

/// The packages of the group "singleTimerServerEpisodes".
class SingleTimerServerEpisodesPathHelper : public ExtraEpisodesPathHelper {};

} // namespace skyrowan
