#pragma once

#include "playtest/Verb.h"

namespace skyrowan {

/// Reads a save folder as the disk holds it, without starting the game, and tells what a kill must not have broken:
/// the level reached and the balances, whether the ledger's book adds up to them line by line, and the friends' gifts
/// that the book granted and that wait for their reply. A book that does not add up is a fault.
class AuditVerb : public Verb {
public:
    void describe(Arguments& arguments) override;
    void run(const DriverOptions& options, Report& report) override;
};

} // namespace skyrowan
