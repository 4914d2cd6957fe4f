/*
 * Holds when a grant began and how long it lasts, and tells whether it is over.
 */
#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// A grant of unlimited lives, in seconds.
class UnlimitedLivesContract : public Record<UnlimitedLivesContract> {
public:
    static void describe(Members<UnlimitedLivesContract>& members);

    double received() const { return _received; }
    void setReceived(double time);
    // Received at 1000 for 600, it still holds at 1600.
    bool isOutdated(double now) const { return _received + duration < now; }

    double duration = 0;

private:
    double _received = 0;
};

} // namespace skyrowan
