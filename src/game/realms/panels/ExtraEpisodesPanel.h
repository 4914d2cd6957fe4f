#pragma once

#include "game/ui/panels/PanelController.h"

namespace skyrowan {

class AbstractEpisodeManager;
class Event;
class TextField;

/// The map's button into the local extra episode with its countdown; inside a realm it leads back to the main map.
/// The server kinds' buttons derive from it and differ in the keys they offer and when they are allowed.
class ExtraEpisodesPanel : public PanelController {
public:
    static constexpr auto TIMER = "interactiveLayer.buttonMain.timer";

    bool isPanelAllowed() const override;
    /// The configured name followed by the target's alias; empty without a target.
    std::string viewName() const override;
    void setViewName(const std::string& name) override;
    void update() override;
    void activate() override;
    void deactivate() override;
    void destroy() override;

    const std::string& targetRealm() const { return _targetRealm; }

protected:
    virtual std::vector<std::string> getAvaliableEpisodesKeysToShow() const;
    /// Whether the panel may show with that target.
    virtual bool isAllowedFor(const std::string& target) const;
    bool baseAllows(const std::string& target) const;
    virtual void onTimerComplete(bool isLoop);
    void viewTouchHandler() override;
    bool showsCountdown() const;

    std::string _targetRealm;
    std::vector<std::string> _offeredKeys;
    Ref<TextField> _timer;
    Weak<AbstractEpisodeManager> _episodeManager;

private:
    void onTick(Event& event);
    void onComplete(Event& event);
    void stopListening();
};

/// The button into the extra server episode.
class ExtraServerEpisodePanel : public ExtraEpisodesPanel {
protected:
    std::vector<std::string> getAvaliableEpisodesKeysToShow() const override;
    bool isAllowedFor(const std::string& target) const override;
    virtual bool isPlayEpisodeAvailable(const std::string& key) const;
};

/// The button into the additional server episode, which may announce it or tell how long it still waits.
class AdditionalServerEpisodePanel : public ExtraServerEpisodePanel {
protected:
    std::vector<std::string> getAvaliableEpisodesKeysToShow() const override;
    bool isAllowedFor(const std::string& target) const override;
    void viewTouchHandler() override;
};

/// The button into the background server episode, gone once all its levels are won.
class BackgroundServerEpisodePanel : public ExtraServerEpisodePanel {
protected:
    std::vector<std::string> getAvaliableEpisodesKeysToShow() const override;
    bool isAllowedFor(const std::string& target) const override;
};

/// The button into the single-timer server episode.
class SingleTimerEpisodePanel : public ExtraServerEpisodePanel {
protected:
    std::vector<std::string> getAvaliableEpisodesKeysToShow() const override;
};

} // namespace skyrowan
