#pragma once

#include "game/ui/dialogs/DialogManagerConfig.h"

#include <initializer_list>
#include <string_view>

namespace skyrowan {

/// Reads the dialog manager's rules once, merges the server's changes into them, and looks them up.
class DialogManagerConfigHelper {
public:
    /// The value of the first name that the object has and that is not null.
    static Value getObjectProperty(const Value& object, std::initializer_list<std::string_view> names);
    /// By the last level that the player has won; true without a record.
    static bool isDialogAllowedOnLevel(const DialogConfig* dialog, int levelId);

    explicit DialogManagerConfigHelper(const Value& data = {});

    DialogManagerConfig& config() const { return *_config; }
    /// Merges the data, whose keys may be short, and reads the mask's parameters if there are none.
    void updateConfig(const Value& data = {});
    /// The state of that name, else the one with the shortest name that the id begins with, else "Default".
    const DialogManagerStateConfig& getStateConfig(std::string_view stateId) const;
    const DialogConfig& getDialogConfig(std::string_view dialogName, std::string_view stateId) const;

private:
    void mergeConfigsData(const Value& data);

    Ref<DialogManagerConfig> _config;
};

} // namespace skyrowan
