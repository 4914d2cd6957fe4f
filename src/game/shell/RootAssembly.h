#pragma once

#include "engine/core/Ref.h"
#include "game/session/Service.h"

#include <string>
#include <vector>

namespace skyrowan {

class MobileRoot;
class State;

/// What start-up puts into the screens' root (`MobileRoot`), which knows no screen, dialog or realm of its own. Every
/// program's context answers it (`installAssembly`). Unanswered, a part does nothing: the root then has no layers over
/// its screens and makes no screen.
class RootAssembly : public Service {
public:
    /// Adds the layers over the screens (the dialogs, the tooltips) while the root is made, once its tutorial's and its
    /// locker's containers exist.
    virtual void addOverlays(MobileRoot& /*root*/) {}
    /// The screen of an id, or nothing for one the game does not know.
    virtual Ref<State> createState(const std::string& /*id*/) { return nullptr; }
    /// The screens to register beside the map, the level, the farm and the jigsaw: the realms with maps of their own.
    virtual std::vector<std::string> realmStateIds() { return {}; }
    /// The screen to start with in place of the map, or empty.
    virtual std::string chooseInitialState() { return {}; }
    /// Once the first screen has started.
    virtual void onFirstStateStarted() {}
    /// The locker over the root while a game ends, and its removal once a game has restarted in place.
    virtual void showLoadingLocker() {}
    virtual void hideLoadingLocker() {}
};

} // namespace skyrowan
