#pragma once

#include "game/ui/dialogs/DialogWithSidePanelExtended.h"

namespace skyrowan {

/// A dialog before or after a level: beside it stand the helpers, or else the friends' scores, when they are due.
class DialogWithSwitchedPanel : public DialogWithSidePanelExtended {
public:
    void construct(const std::string& customViewName = {}, bool isAdditionalName = false);

    void activate() override;

protected:
    /// Closes the dialog and logs in, unless the player is logged in.
    virtual void connectButtonHandler();
    void prepare(const Value& params) override;
    virtual void initPanel(const Value& params);
    /// The plain view of the class stands in for one that does not exist.
    std::string viewConfigName() const override;
};

} // namespace skyrowan
