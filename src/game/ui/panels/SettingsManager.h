#pragma once

namespace skyrowan {

/// What the settings buttons do.
// TODO(hud): everything.
class SettingsManager {
public:
    static void quitGame() {}
};

} // namespace skyrowan
