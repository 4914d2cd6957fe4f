#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

#include <string>

namespace skyrowan {

class AbstractEpisodeManager;
class Event;
class TextField;

/// A realm's countdown in a dialog's text field: it follows the manager's ticks and tells the dialog when the
/// countdown completes, with whether that was only the end of a loop.
class RealmCountdown : public Object {
public:
    /// Empties the field, then shows the time left and follows it; nothing more when no time is known.
    void start(TextField* field, AbstractEpisodeManager* manager, const std::string& realm, Callback<bool> onComplete);
    void stop();

private:
    void onTick(Event& event);
    void onComplete(Event& event);

    Ref<TextField> _field;
    Weak<AbstractEpisodeManager> _manager;
    std::string _realm;
    Callback<bool> _onComplete;
};

} // namespace skyrowan
