#pragma once

namespace skyrowan {

/// Queues what greets the player on the first map; the dialog manager's priorities decide the order.
class StartDialogs {
public:
    StartDialogs() = delete;

    static void show();
    /// The login offer, a bonus, the map's first dialog and the prizes from notifications.
    static void showLastLevelStartPopup();
};

} // namespace skyrowan
