#pragma once

#include "engine/core/Ref.h"
#include "game/session/Service.h"

#include <string>
#include <string_view>

namespace skyrowan {

class DialogMobile;
class PanelController;
class StatePanels;

/// What the map's screen asks of the folders above it: the buttons into the realms and of the shop's sales, the
/// rewards' buttons by their names, the quest's marks on the levels, and the start dialog of a node in a background
/// episode of the server, which the realms' dialogs hold. The launched game answers it in its context; elsewhere the
/// map has none of those buttons, marks no level, and such a node has the common dialog.
class MapServices : public Service {
public:
    virtual void addRealmPanels(StatePanels& /*panels*/) {}
    /// The shop's buttons refresh the panels themselves once the offers are set up.
    virtual void addShopPanels(StatePanels& /*panels*/) {}
    /// The wheel's and the quests' buttons, or none for another name.
    virtual Ref<PanelController> makeRewardPanel(std::string_view /*name*/) { return nullptr; }
    /// Whether the rewards' quest marks the level.
    virtual bool isQuestLevel(int /*levelId*/) { return false; }
    /// The dialog of its own for a node in a background episode of the server, or none for the common one.
    virtual Ref<DialogMobile> makeServerEpisodeNodeDialog(const std::string& /*viewName*/, bool /*isAdditionalName*/) {
        return nullptr;
    }
};

} // namespace skyrowan
