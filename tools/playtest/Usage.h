#pragma once

namespace skyrowan {

/// What this process has cost the machine so far.
struct Usage {
    /// Of the calling thread, which leaves out the workers of a software GL driver.
    static double cpuSeconds();
    /// From an arbitrary start.
    static double wallSeconds();
    static double peakMiB();
};

} // namespace skyrowan
