/*
 * Declares a map panel that follows a manager's countdown between activate and deactivate.
 */
#pragma once

#include "game/ui/panels/PanelController.h"

namespace skyrowan {

class AbstractEpisodeManager;
class Event;
class TextField;

/// Shows on a realm's map how long the realm has left.
class ExtraEpisodeTimerPanel : public PanelController {
public:
    // Name under which activate looks up the text field in the view.
    static constexpr auto TIMER = "timer";

    void construct(AbstractEpisodeManager* manager, std::string name = {});

    void update() override;
    void activate() override;
    void deactivate() override;
    void destroy() override;

private:
    bool isTimerDisabled() const;
    void onTick(Event& event);
    void onComplete(Event& event);
    void stopListening();

    // Weak, so the panel does not keep the manager alive; methods check it for null before use.
    Weak<AbstractEpisodeManager> _episodeManager;
    Ref<TextField> _timer;
};

} // namespace skyrowan
