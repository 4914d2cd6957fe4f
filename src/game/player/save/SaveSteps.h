#pragma once

#include "game/session/Service.h"

#include <string_view>

namespace skyrowan {

class StartGameContract;

/// The steps of the save and of the ledger's commits, where a test stops the game or makes a step fail, and where a
/// tool that launches the game once for many saves puts each one in place. Nothing answers them in the game.
class SaveSteps : public Service {
public:
    /// A commit's steps: "charged" after each charge, "granted" after each grant or goods, "written" once the save
    /// holds it all.
    virtual void ledgerStep(std::string_view /*step*/) {}
    /// Last, when a loaded save catches up with the time away and this run's configuration.
    virtual void caughtUp(StartGameContract& /*save*/) {}
    /// Just before the save is read, when its store may still be written.
    virtual void beforeRead() {}
};

} // namespace skyrowan
