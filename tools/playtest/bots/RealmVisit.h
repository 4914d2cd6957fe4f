#pragma once

#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

class Driver;
struct DriverOptions;
struct HostOptions;

/// Takes a player to a realm of the shipped ones, switched on: on a day of the realms' cycle on which it runs, just
/// past the level that opens it, read from the package before the game is made.
class RealmVisit {
public:
    /// The first realm of each group of the episodes configuration, by its key, with its entry and its group.
    static Value firstOfEachKind(const HostOptions& host);
    /// The realm's settings from its own episode configuration; throws for a realm that is not the first of its kind.
    static Value settingsOf(const HostOptions& host, const std::string& realm);
    /// Switches the realms on and gives options whose calendar stands on the realm's day.
    static DriverOptions optionsFor(const DriverOptions& options, const std::string& realm);
    /// The level that the player is launched at: the next after the one that opens the realm, or for the story, when
    /// it is to be entered from its invite, that one, whose win brings the invite.
    static int launchLevel(const HostOptions& host, const std::string& realm, bool isInvited = true);
    /// Launches the game at that level.
    static void launch(Driver& game, const HostOptions& host, const std::string& realm, bool isInvited = true);
    /// Goes into the realm as its button or invite does.
    static void enter(const std::string& realm);
};

} // namespace skyrowan
